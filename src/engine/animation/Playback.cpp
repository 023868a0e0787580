/*
 * Runs one layer of an animation as a stack of plays, with the current state last and older ones
 * fading out beneath it. Enter pushes a play and Steer turns the heading. Advance moves the clocks
 * of all plays together but stops early at an event or a clip's end, so the caller goes on calling
 * it while time is left. Events come from the newest play alone. Sample and WeightOf go through
 * the stack with the same weights.
 */
#include "engine/animation/Playback.h"

namespace {

constexpr float SteerRate = 9;  // of the heading's whole range, per second
constexpr size_t MostPlays = 4;

using Bones = std::array<BonePose, Skeleton::MaxBones>;

void BlendInto(std::span<BonePose> pose, const Bones& other, float share) {
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = Blend(pose[i], other[i], share);
}

}  // namespace

const Clip& Playback::LeadingClip() const {
    // The forward clip leads whichever way the heading points, so its events also count for
    // running back or sideways.
    const bool isMoving = State().movement && Length(heading) > 0.5f;
    return isMoving ? State().movement->clips[Machine::Movement::Forward] : State().clip;
}

bool Playback::HasEnded() const {
    return plays.back().seconds >= State().clip.length && !State().clip.isLoop && !NextEvent().first;
}

void Playback::Enter(int state, float fade) {
    // The play that is now first counts in full, however far it had faded in, because Sample and
    // WeightOf ignore the weight of the first.
    if (plays.size() == MostPlays) plays.erase(plays.begin());
    plays.push_back({.state = state, .fade = fade});
}

void Playback::Steer(Vec2 wanted, float seconds) {
    const Clip* before = &LeadingClip();
    heading = Vec2(MoveTowards(Vec3(heading, 0), Vec3(wanted, 0), SteerRate * seconds));
    // The events that the other clip had on the way here are past.
    if (&LeadingClip() != before) plays.back().sentUpTo = plays.back().seconds;
}

const Clip::Cue* Playback::Advance(float& seconds) {
    Play& current = plays.back();
    const Machine::State& state = State();
    const auto [event, eventTime] = NextEvent();
    const bool leadsOn = state.next != Machine::None && !state.clip.isLoop;
    const double stop = event ? eventTime : leadsOn ? state.clip.length : INFINITY;
    const bool isStopped = current.seconds + static_cast<double>(seconds) * state.speed >= stop;
    // At speed 2, with the clip at 0.9 and a stop at 1.0, a step of 0.1 would reach 1.1, so 0.05
    // is used and 0.05 is left over. A stop that is already behind uses nothing.
    const float used = isStopped ? static_cast<float>(std::max(stop - current.seconds, 0.0)) / state.speed : seconds;

    seconds = std::max(seconds - used, 0.0f);
    for (Play& play : plays) {
        play.age += used;
        play.seconds += used * layer->states[play.state].speed;
    }
    if (isStopped) current.seconds = stop;
    if (isStopped && event) {
        // Of two events at 0.5, the first sets the count to 1. NextEvent then passes over one
        // event of that time and finds the second, which makes it 2.
        current.sentAtOnce = current.sentUpTo == stop ? current.sentAtOnce + 1 : 1;
        current.sentUpTo = stop;
    }
    // Erasing shifts the elements, so `current` must not be used after this.
    if (current.Weight() >= 1) plays.erase(plays.begin(), plays.end() - 1);
    return isStopped ? event : nullptr;
}

// The first event not yet sent, and when it is due, counted from the state's start through every round of a loop.
std::pair<const Clip::Cue*, double> Playback::NextEvent() const {
    const Clip& clip = LeadingClip();
    if (clip.events.empty()) return {};
    const Play& play = plays.back();
    int sentAtOnce = play.sentAtOnce;
    // Starts one round early, as an event at the very end of a round is due together with one at
    // the start of the next. With a length of 2 and events sent up to 4, it starts in round 1,
    // which ends at 4.
    double round = clip.isLoop ? std::max(std::floor(play.sentUpTo / clip.length) - 1, 0.0) : 0;
    do {
        for (const Clip::Cue& event : clip.events) {
            const double due = round * clip.length + event.time;
            if (due > play.sentUpTo || (due == play.sentUpTo && sentAtOnce-- == 0)) return {&event, due};
        }
        ++round;
    } while (clip.isLoop);
    return {};
}

void Playback::Sample(std::span<BonePose> pose, float weight) const {
    // A state without keys lets the layers below show.
    const auto sampled = [&](const Play& play) {
        Bones bones;
        std::ranges::copy(pose, bones.begin());
        SampleState(play, std::span(bones).first(pose.size()));
        return bones;
    };
    Bones mixed = sampled(plays.front());
    for (size_t i = 1; i < plays.size(); ++i)
        BlendInto(std::span(mixed).first(pose.size()), sampled(plays[i]), plays[i].Weight());
    for (size_t i = 0; i < pose.size(); ++i)
        if (layer->movesBone.empty() || layer->movesBone[i]) pose[i] = Blend(pose[i], mixed[i], weight);
}

float Playback::WeightOf(int state) const {
    float weight = plays.front().state == state ? 1 : 0;
    for (size_t i = 1; i < plays.size(); ++i)
        weight = Lerp(weight, plays[i].state == state ? 1.0f : 0.0f, plays[i].Weight());
    return weight;
}

void Playback::SampleState(const Play& play, std::span<BonePose> pose) const {
    const Machine::State& state = layer->states[play.state];
    const float moving = state.movement ? Clamp01(Length(heading)) : 0;
    if (moving < 1) state.clip.Sample(state.clip.TimeAfter(play.seconds), pose);
    if (moving <= 0) return;

    using enum Machine::Movement::Way;
    // A heading of (0.3, 0.4) has length 0.5, so the state's own clip keeps 0.5, forward gets 0.29
    // and right 0.21. Dividing by the running total below keeps these shares whatever is blended
    // in later.
    const Vec2 shares = glm::abs(heading) / (std::abs(heading.x) + std::abs(heading.y)) * moving;
    float total = 1 - moving;
    for (const auto& [way, share] :
         {std::pair{heading.y < 0 ? Back : Forward, shares.y}, std::pair{heading.x < 0 ? Left : Right, shares.x}}) {
        if (share <= 0) continue;
        const Clip& clip = state.movement->clips[way];
        Bones bones;
        clip.Sample(clip.TimeAfter(play.seconds), bones);
        total += share;
        BlendInto(pose, bones, share / total);
    }
}
