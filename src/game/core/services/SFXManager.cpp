/*
 * Plays clips on a fixed set of sources, both chosen by index, and offers this to data as named
 * operations. Each start goes through Play, which sets the source's pitch and looping anew.
 */
#include "game/core/services/SFXManager.h"

#include "engine/audio/AudioSource.h"

REGISTER_CLASS(SFXManager);

void SFXManager::Describe(Schema<SFXManager>& schema) {
    schema.Field("audioSource", &SFXManager::audioSource)
        .Field("audioClips", &SFXManager::audioClips)
        .Operation("PlayAudioSource", &SFXManager::PlayAudioSource)
        .Operation("PlayAudioSourceOverlap", &SFXManager::PlayAudioSourceOverlap)
        .Operation("PlayAudioSourceLoop", &SFXManager::PlayAudioSourceLoop)
        .Operation("StopAudioSource", &SFXManager::StopAudioSource);
}

void SFXManager::PlayAudioSource(int source, int clip) {
    StopAudioSource(source);
    Play(source, clip, false);
}

// The source is not stopped first, so a sound already on it may continue. Its looping flag is
// still cleared.
void SFXManager::PlayAudioSourceOverlap(int source, int clip) {
    Play(source, clip, false);
}

void SFXManager::PlayAudioSourceLoop(int source, int clip) {
    StopAudioSource(source);
    Play(source, clip, true);
}

void SFXManager::StopAudioSource(int source) {
    // Pitch goes back to 1 so that a change made elsewhere does not carry over.
    audioSource[source]->pitch = 1;
    audioSource[source]->Stop();
}

// Both indexes must lie within their lists.
void SFXManager::Play(int source, int clip, bool isLooping) {
    audioSource[source]->pitch = 1;
    audioSource[source]->isLooping = isLooping;
    audioSource[source]->PlaySound(audioClips[clip]);
}
