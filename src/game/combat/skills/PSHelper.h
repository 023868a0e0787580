#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class Particles;

// Plays, stops and retimes all the particles of an effect, and plays its sound.
class PSHelper : public Component {
public:
    void Play();
    void Stop();
    void PlayPSSFX();
    // Leaves the particles that are playing as they are.
    void SetDuration(float duration);
    // Plays from the beginning, for this long.
    void Restart(float duration);

    Ref<AudioSource> GetSound() const;

private:
    const List<Ref<Particles>>& Systems();

    List<Ref<Particles>> PSArray;
};
