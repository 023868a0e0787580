/*
 * Keeps the list of playing voices and, once a frame in the audio phase, brings it up to date and
 * tells the mixer what should sound. Start and Stop only change the list; Run ages the voices,
 * drops the finished ones and passes on volume and pitch from their sources. While a recording is
 * on, Run also renders the frame's share of samples into it.
 */
#include "engine/audio/Audio.h"

#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"

Audio::Audio() = default;

// Defined here because destroying the unique_ptr needs the full Mixer type, which the header only
// declares.
Audio::~Audio() = default;

void Audio::OpenDevice() {
    mixer = Mixer::Open();
    if (!mixer) std::fputs("No sound device was found, so the game plays without sound.\n", stderr);
}

void Audio::Start(AudioSource& source, const std::string& name, bool isOwn) {
    const Sound& sound = Sound::Named(name);
    // An effect that waited out a pause would sound long after its cause, with every other that was held.
    if (isPaused && !source.ignoresPause && !source.isLooping) return;
    // The detune is drawn once for each voice, so it holds for the whole sound: a vary of 0.1
    // gives a rate between 0.9 and 1.1.
    voices.push_back({++lastId, name, &sound, &source, isOwn, 1 + random.Uniform(-sound.vary, sound.vary)});
}

void Audio::Stop(const AudioSource& source) {
    // Sounds played on top are left to finish.
    std::erase_if(voices, [&](const Voice& voice) { return voice.isOwn && voice.source == &source; });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Audio) return;
    List<Mixer::Order> orders;
    // The predicate also does the frame's update, so each voice is either dropped or moved on in a
    // single pass.
    std::erase_if(voices, [&](Voice& voice) {
        const AudioSource* source = voice.source.Get();
        // A voice whose source is gone no longer loops: it plays to its end at full gain, or is
        // dropped at once if its seconds are already past the sound's length.
        const bool isLooping = source && voice.isOwn && source->isLooping;
        if (!isLooping && voice.seconds >= voice.sound->Seconds()) return true;
        const bool isHeld = isPaused && !(source && source->ignoresPause);
        // A held voice gets a rate of 0 and so keeps its position, while a muted one runs on at
        // gain 0.
        const float rate = isHeld ? 0 : voice.detune * (source ? source->pitch : 1);
        const float gain = !source ? 1 : source->isMuted ? 0 : source->volume;
        if (!std::exchange(voice.isHeard, true)) ++heard[voice.name];
        voice.seconds += Time::RealDelta() * rate;
        // Voices age without a mixer too, so IsPlaying and the heard counts work in a silent game.
        if (mixer) orders.push_back({voice.id, voice.sound, gain, rate, isLooping});
        return false;
    });
    if (mixer) mixer->Follow(orders);
    if (!recording) return;
    // The fraction of a frame is carried over so that the recording keeps time: if 800.5 frames
    // are due each time, 800 are rendered, then 801.
    framesOwed += Time::RealDelta() * SampleRate;
    const auto frames = static_cast<std::size_t>(framesOwed);
    framesOwed -= static_cast<double>(frames);
    const std::size_t start = recording->samples.size();
    recording->samples.resize(start + frames);
    recording->softened += mixer->Render({recording->samples.data() + start, frames});
}

void Audio::StartRecording() {
    mixer = Mixer::OpenOffline();
    recording.emplace();
    framesOwed = 0;
}

// Gives an empty recording if none was started. The mixer goes too, so a device has to be opened
// again to be heard.
Audio::Recording Audio::StopRecording() {
    Recording done = recording.value_or(Recording{});
    recording.reset();
    mixer.reset();
    return done;
}
