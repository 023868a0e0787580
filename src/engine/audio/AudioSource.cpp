/*
 * Turns a source's requests into calls on Audio, passing the source itself so that Stop and
 * IsPlaying can ask about it later. No playing state is kept here.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"

REGISTER_CLASS(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("sound", &AudioSource::sound)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::isLooping)
        .Field("play-on-show", &AudioSource::playsOnShow)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOnce", &AudioSource::PlayOnce)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnShow() {
    if (playsOnShow) Play();
}

void AudioSource::Play() {
    // Comes before the test, so a source that is hidden or has no sound is still stopped.
    Stop();
    if (IsActive() && !sound.empty()) Engine::Use<Audio>().Start(*this, sound, true);
}

void AudioSource::PlaySound(const SoundName& name) {
    // Kept in the field, so a later Play, or OnShow with playsOnShow, starts this sound again.
    sound = name;
    Play();
}

void AudioSource::PlayOnce(const SoundName& name) {
    if (!name.empty()) Engine::Use<Audio>().Start(*this, name, false);
}

void AudioSource::Stop() {
    Engine::Use<Audio>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Engine::Use<Audio>().IsPlaying(*this);
}
