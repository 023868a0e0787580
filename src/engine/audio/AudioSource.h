#pragma once

#include "engine/scene/Component.h"

// Plays one sound of assets/sounds at a time, and falls silent when it is hidden. Whether it is playing follows the
// engine's real time, so the game behaves the same with no audio device.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    // From the start, in place of what this source was playing. Does nothing while hidden or without a sound.
    void Play();
    void PlaySound(const SoundName& name);
    // On top of whatever is playing, and on to its end even when the source is hidden.
    void PlayOnce(const SoundName& name);
    void Stop();
    bool IsPlaying() const;

    SoundName sound;
    // These take effect at once.
    float volume = 1;
    float pitch = 1;
    bool isLooping = false;
    bool isMuted = false;
    bool ignoresPause = false;  // see Audio::SetPaused
    bool playsOnShow = false;

private:
    void OnShow() override;
    void OnHide() override { Stop(); }
};
