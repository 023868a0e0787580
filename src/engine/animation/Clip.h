#pragma once

#include "engine/animation/Posture.h"
#include "engine/animation/Track.h"

// A stretch of motion from assets/clips: postures of a skeleton, tracks of fields, and events.
struct Clip {
    struct Key {
        float time;
        Easing easing;  // of the way to this key
        Posture posture;
    };

    struct Cue {
        float time;
        Data operation;
        List<Data> arguments;
    };

    // Takes a clip's name or the clip itself. Throws AssetError.
    Clip(const Data& nameOrEntry, const Cast& cast);

    // Where in the clip one is after playing it for so long.
    float TimeAfter(double seconds) const;
    // Leaves the pose as it is when the clip has no keys.
    void Sample(float time, std::span<BonePose> pose) const;

    float length = 0;
    bool isLoop = false;
    List<Key> keys;
    List<Track> tracks;
    List<Cue> events;  // in the order of their times
};
