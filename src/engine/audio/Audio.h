#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/List.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/audio/Synthesiser.h"
#include "engine/scene/Ref.h"

class AudioSource;
class Mixer;
class Sound;

// What a tool has mixed of a game's sounds.
struct AudioRecording {
    Samples samples;
    std::size_t softened = 0;  // frames that went past the ceiling, before the mixer softened them
};

// The sounds that are playing. They are heard only once a program has opened the device.
class Audio : public System {
public:
    Audio();
    ~Audio() override;

    // Without an audio device the game is silent, and that is no error.
    void OpenDevice();

    // Holds every source but those that ignore the pause.
    bool IsPaused() const { return isPaused; }
    void SetPaused(bool value) { isPaused = value; }

    void Run(Phase phase) override;

    // How often each sound has begun to play, by name, for the tools that check what a player hears. A sound that is
    // stopped in the frame that it starts, as a pool's first showing does, is not counted; one that the mixer leaves
    // out of a crowd of its copies is.
    const std::map<std::string, int>& Heard() const { return heard; }

    // For the tools, with no device: from now on mixes what plays, on the game's clock, as a listener would hear it.
    void StartRecording();
    using Recording = AudioRecording;
    // What was mixed since StartRecording. The game is silent again.
    Recording StopRecording();

private:
    friend class AudioSource;

    struct Voice {
        int id;
        std::string name;
        const Sound* sound;
        Ref<AudioSource> source;
        bool isOwn;  // the source's one sound, as against one played on top
        float detune;
        double seconds = 0;
        bool isHeard = false;
    };

    void Start(AudioSource& source, const std::string& name, bool isOwn);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    List<Voice> voices;
    std::map<std::string, int> heard;
    int lastId = 0;
    bool isPaused = false;
    RandomStream random;
    std::unique_ptr<Mixer> mixer;
    std::optional<Recording> recording;
    double framesOwed = 0;
};
