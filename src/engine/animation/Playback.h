#pragma once

#include "engine/animation/Machine.h"

// How far one layer of an animator has come: the state that it plays, over those that are still fading out.
class Playback {
public:
    explicit Playback(const Machine::Layer& layer) : layer(&layer), plays{{}} {}

    const Machine::Layer& GetLayer() const { return *layer; }
    int StateIndex() const { return plays.back().state; }
    const Machine::State& State() const { return layer->states[StateIndex()]; }
    // The clip whose events and tracks count now.
    const Clip& LeadingClip() const;
    float ClipTime() const { return LeadingClip().TimeAfter(plays.back().seconds); }
    // From 0 to 1 as the state fades in.
    float FadedIn() const { return plays.back().Weight(); }
    bool HasEnded() const;

    void Enter(int state, float fade);
    // Which way a state with movement is to run. The blend follows in a moment.
    void Steer(Vec2 wanted, float seconds);
    // Plays for `seconds`, but no further than the next event or the end of a clip that leads on. Takes off what it
    // used, and returns the event if it stopped at one.
    const Clip::Cue* Advance(float& seconds);

    // Blends this layer into what the layers below it have left in `pose`.
    void Sample(std::span<BonePose> pose, float weight) const;
    // How much of what is seen comes from a state.
    float WeightOf(int state) const;

private:
    struct Play {
        float Weight() const { return fade > 0 ? EaseSmoothly(Clamp01(age / fade)) : 1; }

        int state = 0;
        float fade = 0;
        float age = 0;
        double seconds = 0;    // of its clip, at the state's own speed
        double sentUpTo = -1;  // the time of the last event that was sent, and how many of that very time were
        int sentAtOnce = 0;
    };

    std::pair<const Clip::Cue*, double> NextEvent() const;
    void SampleState(const Play& play, std::span<BonePose> pose) const;

    const Machine::Layer* layer;
    std::vector<Play> plays;  // the newest last
    Vec2 heading{0};
};
