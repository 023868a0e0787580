/*
 * Binds the recipe fields to their names in the data, and reads each recipe on first use. Its
 * length is measured at that moment and kept, because the synthesiser sizes its buffers by it.
 */
#include "engine/audio/Sound.h"

#include <map>

#include "base/Format.h"
#include "engine/assets/Assets.h"

namespace {

// Room for echo, reverb and the release of a part's last notes to die away.
constexpr float RingingSeconds = 0.9f;

}  // namespace

void Tone::Describe(Schema<Tone>& schema) {
    schema.Field("wave", &Tone::wave)
        .Field("pitch", &Tone::pitch)
        .Field("sweep", &Tone::sweep)
        .Field("seconds", &Tone::seconds)
        .Field("attack", &Tone::attack)
        .Field("decay", &Tone::decay)
        .Field("sustain", &Tone::sustain)
        .Field("release", &Tone::release)
        .Field("lowpass", &Tone::lowpass)
        .Field("highpass", &Tone::highpass)
        .Field("resonance", &Tone::resonance)
        .Field("modulation", &Tone::modulation)
        .Field("vibrato", &Tone::vibrato)
        .Field("chorus", &Tone::chorus)
        .Field("drive", &Tone::drive)
        .Field("gain", &Tone::gain)
        .Field("delay", &Tone::delay);
}

void MusicPart::Describe(Schema<MusicPart>& schema) {
    schema.Field("tones", &MusicPart::tones)
        .Field("notes", &MusicPart::notes)
        .Field("step", &MusicPart::step)
        .Field("octave", &MusicPart::octave)
        .Field("followsChords", &MusicPart::followsChords)
        .Field("sections", &MusicPart::sections)
        .Field("gain", &MusicPart::gain)
        .Field("pan", &MusicPart::pan)
        .Field("echo", &MusicPart::echo)
        .Field("reverb", &MusicPart::reverb)
        .Field("pump", &MusicPart::pump);
}

void Sound::Describe(Schema<Sound>& schema) {
    schema.Field("tones", &Sound::tones)
        .Field("parts", &Sound::parts)
        .Field("level", &Sound::level)
        .Field("vary", &Sound::vary)
        .Field("echo", &Sound::echo)
        .Field("reverb", &Sound::reverb)
        .Field("tempo", &Sound::tempo)
        .Field("key", &Sound::key)
        .Field("scale", &Sound::scale)
        .Field("chords", &Sound::chords)
        .Field("sectionCount", &Sound::sectionCount);
}

// The reference stays good while the program runs, as map entries do not move and none is erased;
// the mixer relies on this when it uses a sound's address as a key. The map has no lock, so calls
// must not overlap.
const Sound& Sound::Named(const std::string& name) {
    static std::map<std::string, Sound> sounds;
    if (const auto found = sounds.find(name); found != sounds.end()) return found->second;
    Sound sound = Read<Sound>(Assets::Catalog("sounds").Get(name));
    // Measured before it is stored, so an exception on the way leaves no unfinished entry behind.
    sound.seconds = sound.MeasureSeconds();
    return sounds[name] = std::move(sound);
}

// Each word takes one step, so "1 - | 3 ." gives four words and lasts four steps.
List<std::string> Sound::WordsOf(const MusicPart& part) {
    List<std::string> words;
    for (const Data& line : part.notes.AsList())
        for (std::string& word : Words(line.AsText()))
            if (word != "|") words.push_back(std::move(word));
    // The player takes its step modulo the number of words, so a pattern needs at least one.
    if (words.empty()) part.notes.Expected("notes");
    return words;
}

float Sound::MeasureSeconds() const {
    // Four chords make a section of 16 beats; two sections at tempo 120 last 32 beats of 0.5 s, or
    // 16 s. No ringing is added, since a loop's tail is folded onto its start.
    if (IsLoop()) return static_cast<float>(sectionCount * SectionBeats()) * BeatSeconds();
    float end = 0;
    // A delay of 0.1, a length of 0.3 and a release of 0.02 end at 0.42 s; with echo the sound
    // lasts 1.32 s.
    for (const Tone& tone : tones) end = std::max(end, tone.delay + tone.seconds + tone.release);
    for (const MusicPart& part : parts)
        end = std::max(end, static_cast<float>(WordsOf(part).Count()) * part.step * BeatSeconds());
    return end + (echo > 0 || reverb > 0 || !parts.empty() ? RingingSeconds : 0);
}
