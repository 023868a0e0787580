#pragma once

#include "engine/scene/Component.h"

class AudioSource;

// Lets clip events and buttons play a node's own sounds on its own sources, both given by position.
class SFXManager : public Component {
public:
    static void Describe(Schema<SFXManager>& schema);

    void PlayAudioSource(int source, int clip);
    void PlayAudioSourceOverlap(int source, int clip);
    void PlayAudioSourceLoop(int source, int clip);
    void StopAudioSource(int source);

private:
    void Play(int source, int clip, bool isLooping);

    List<Ref<AudioSource>> audioSource;
    List<SoundName> audioClips;
};
