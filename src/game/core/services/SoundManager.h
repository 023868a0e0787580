#pragma once

#include "engine/scene/Component.h"

class AudioSource;

// Plays each scene's music and the short effects that anybody asks for by index (Sfx:: in Ids.h), as far as the
// settings allow. It lives through every scene.
class SoundManager : public Component {
public:
    static void Describe(Schema<SoundManager>& schema);
    static Ref<SoundManager> Instance() { return InstanceOf<SoundManager>(); }

    void CheckSceneBGM();
    void PlayBGM(int index);

    // An effect is dropped when every pooled source is busy.
    void PlaySFX(int index) { PlaySFXWithVolunme(index, 1); }
    void PlaySFXWithVolunme(int index, float volume);
    void PlaySFXWithAudioClip(const SoundName& clip) { PlayPooled(clip, 1); }
    // Cuts off the last effect that was played this way.
    void PlaySFX_EX(int index);

    void BGMisOn(bool isOn);
    void SFXisOn(bool isOn);

private:
    void OnCreate() override;
    void OnFrame() override;
    void PlayPooled(const SoundName& clip, float volume);
    void ApplySettings(bool isMusicOn, bool areEffectsOn);

    List<Ref<AudioSource>> arrAS;  // the music, the exclusive effect, then the pool
    int loadOfMusic = -1;          // the scene load whose music was started
};
