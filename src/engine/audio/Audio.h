#pragma once

#include <memory>

#include "base/List.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/scene/Ref.h"

class AudioSource;
class Mixer;
class Sound;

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

private:
    friend class AudioSource;

    struct Voice {
        int id;
        const Sound* sound;
        Ref<AudioSource> source;
        bool isOwn;  // the source's one sound, as against one played on top
        float detune;
        double seconds = 0;
    };

    void Start(AudioSource& source, const Sound& sound, bool isOwn);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    List<Voice> voices;
    int lastId = 0;
    bool isPaused = false;
    RandomStream random;
    std::unique_ptr<Mixer> mixer;
};
