/*
 * Builds a whole sound by adding its loose tones and the track of each part into one mix, with a
 * share of each going to an echo send and a reverb send. Player turns a part's words into notes,
 * has their tones synthesised, and lays them on its track. Echo and reverb are then added to the
 * mix. Master comes last, because it folds, measures and levels everything that will be heard.
 */
#include <map>

#include "base/Format.h"
#include "engine/audio/Synthesiser.h"

namespace {

// A loop's buffers are longer than the loop by this much, to catch what Master lays over the
// start.
constexpr float LoopTailSeconds = 4;
constexpr float EchoBeats = 0.75f;
constexpr float EchoFeedback = 0.4f;
constexpr float SoftNoteGain = 0.45f;
constexpr float NoteGap = 0.9f;  // the share of its steps for which a note is held
constexpr float Ceiling = 0.9f;

std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// What would run past the end of the target is dropped; the target does not grow.
void AddTo(Samples& target, const Samples& source, std::size_t start, Vec2 gain) {
    for (std::size_t index = 0; index < source.size() && start + index < target.size(); ++index)
        target[start + index] += source[index] * gain;
}

// Plays a part's pattern over and over into one track. A note that comes again is synthesised only once.
class Player {
public:
    Player(const Sound& sound, const MusicPart& part, std::size_t length)
        : sound(sound), part(part), words(Sound::WordsOf(part)), track(length) {}

    // Moves the track out, so a player can be used once; the && lets it be called only on one that
    // is given up.
    Samples Play() && {
        const int stepsInSection = RoundToInt(static_cast<float>(sound.SectionBeats()) / part.step);
        // A loop repeats the pattern to fill its sections, while in an effect the pattern runs
        // once.
        const int stepCount = sound.IsLoop() ? sound.sectionCount * stepsInSection : words.Count();
        for (int step = 0; step < stepCount; ++step) {
            // With 16 beats to a section and a step of 0.25, step 70 lies in section 1. The
            // characters of sections repeat too, so "x." plays in every other section.
            const auto section = static_cast<std::size_t>(step / stepsInSection);
            if (part.sections.empty() || part.sections[section % part.sections.size()] != '.') PlayStep(step);
        }
        if (part.pump > 0) Pump();
        return std::move(track);
    }

private:
    void PlayStep(int step) {
        const std::string& word = words[step % words.Count()];
        if (word == "." || word == "-") return;
        // Each "-" that follows adds a step: "3 - - ." holds 3 for three steps. The search wraps
        // to the start of the pattern and stops at the latest on this word itself, which is not
        // "-".
        int length = 1;
        while (words[(step + length) % words.Count()] == "-") ++length;
        const float beat = static_cast<float>(step) * part.step;
        // Step 20 at 0.25 beats is beat 5, in bar 1, and so takes the second chord.
        const int bar = static_cast<int>(beat) / Sound::BeatsPerBar;
        for (const std::string& note : Split(word, '+')) {
            // At a frequency of 1, a drum's tones have their pitch read directly in Hz.
            const bool isDrum = note == "x" || note == "o";
            const float frequency = isDrum ? 1 : FrequencyOf(note, sound.chords[bar % sound.chords.Count()]);
            AddTo(track, Note(frequency, length), SamplesIn(beat * sound.BeatSeconds()),
                  Vec2(note == "o" ? SoftNoteGain : 1));
        }
    }

    float FrequencyOf(const std::string& note, int chord) const {
        const std::size_t marksAt = std::min(note.find_first_of("',#b"), note.size());
        const auto written = TryInt(note.substr(0, marksAt));
        if (!written || *written < 1) part.notes.Fail("expected a note such as 1, 5, or 3'#, found " + note);
        // Degrees past the scale's end climb an octave: in a scale of seven, 8 becomes index 7,
        // which is the first note 12 semitones up.
        const int degree = *written - 1 + (part.followsChords ? chord - 1 : 0);
        int key =
            sound.key + 12 * (part.octave + degree / sound.scale.Count()) + sound.scale[degree % sound.scale.Count()];
        // Marks add up. With key 48, octave 1 and the default scale, "3'#" is 48 + 12 + 3 + 12 + 1
        // = 76, about 659 Hz.
        for (const char mark : note.substr(marksAt))
            key += mark == '\'' ? 12 : mark == ',' ? -12 : mark == '#' ? 1 : -1;
        return 440 * std::exp2(static_cast<float>(key - 69) / 12);
    }

    const Samples& Note(float frequency, int steps) {
        // The same word under the same chord yields exactly the same float, so the frequency can
        // serve as a key.
        Samples& note = notes[{frequency, steps}];
        if (!note.empty()) return note;
        // Only the last step is shortened: four steps of 0.25 beats at tempo 120 give 3.9 x 0.125
        // = 0.4875 s.
        const float seconds = (static_cast<float>(steps - 1) + NoteGap) * part.step * sound.BeatSeconds();
        for (const Tone& tone : part.tones) {
            const Samples samples = Synthesise(tone, frequency, seconds);
            note.resize(std::max(note.size(), SamplesIn(tone.delay) + samples.size()));
            AddTo(note, samples, SamplesIn(tone.delay), Vec2(1));
        }
        return note;
    }

    void Pump() {
        constexpr float DuckShare = 0.02f, RecoveryShare = 0.6f;
        for (std::size_t index = 0; index < track.size(); ++index) {
            const auto intoBeat =
                static_cast<float>(std::fmod(static_cast<double>(index) / SampleRate / sound.BeatSeconds(), 1));
            // The dip is deepest about 0.02 into the beat and gone by 0.6. With a pump of 0.5, the
            // track is at 75 % at 0.3 of a beat.
            track[index] *= 1 - part.pump * std::min(intoBeat / DuckShare, Clamp01(1 - intoBeat / RecoveryShare));
        }
    }

    const Sound& sound;
    const MusicPart& part;
    List<std::string> words;
    Samples track;
    std::map<std::pair<float, int>, Samples> notes;
};

// Each repeat crosses to the other side.
void AddEcho(Samples& mix, Samples send, std::size_t delay) {
    for (std::size_t index = delay; index < mix.size(); ++index) {
        const Vec2 earlier = send[index - delay];
        const Vec2 repeat(earlier.y, earlier.x * EchoFeedback);
        mix[index] += repeat;
        send[index] += repeat * EchoFeedback;
    }
}

// Four delay lines of unrelated lengths that feed each other, dulled a little on every round.
void AddReverb(Samples& mix, const Samples& send) {
    constexpr float Feedback = 0.8f, Dulling = 0.35f;
    std::vector<float> lines[] = {std::vector<float>(1151), std::vector<float>(1583), std::vector<float>(2039),
                                  std::vector<float>(2687)};
    Vec4 dulled{};
    for (std::size_t index = 0; index < mix.size(); ++index) {
        // Each line is a ring: the slot for this index holds what was written one line length ago,
        // so it must be read before it is overwritten.
        const auto tap = [&](int line) -> float& { return lines[line][index % lines[line].size()]; };
        const Vec4 out(tap(0), tap(1), tap(2), tap(3));
        dulled = glm::mix(out, dulled, Dulling);
        // Half the sum less one line's value mixes the four without adding energy, so Feedback,
        // being below 1, makes the reverb die away.
        const float shared = (dulled.x + dulled.y + dulled.z + dulled.w) / 2;
        for (int line = 0; line < 4; ++line)
            tap(line) = send[index][line % 2] + Feedback * (shared - dulled[(line + 1) % 4]);
        mix[index] += Vec2(out.x - out.w, out.y - out.z) / 2.0f;
    }
}

// The loudness of a loop is its average; that of an effect is that of its loudest tenth of a second.
float Loudness(const Samples& samples, bool isLoop) {
    const std::size_t window = isLoop ? samples.size() : SamplesIn(0.1f);
    double energy = 0, most = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += glm::dot(samples[index], samples[index]);
        // Takes out the sample that leaves the window, so each step costs the same however long
        // the window is.
        if (index >= window) energy -= glm::dot(samples[index - window], samples[index - window]);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / 2 / static_cast<double>(window)));
}

void Master(Samples& mix, const Sound& sound) {
    const std::size_t length = SamplesIn(sound.Seconds());
    // Wraps as often as needed: the 4 s tail of a 2 s loop goes round twice. An effect's mix
    // already has its final length, so nothing is folded.
    for (std::size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    mix.resize(length);
    // A level of -20 asks for a loudness of 0.1, so a mix measured at 0.25 is multiplied by 0.4.
    // The floor keeps silence from dividing by zero.
    const float gain = std::pow(10.0f, sound.level / 20) / std::max(Loudness(mix, sound.IsLoop()), 1e-6f);
    // At most a quarter of the sound: an effect of 1 s fades over 0.25 s, one of 2 s over 0.3 s. A
    // loop is not faded, as its end runs on into its start.
    const auto fadeLength = static_cast<float>(std::min(length / 4, SamplesIn(0.3f)));
    for (std::size_t index = 0; index < length; ++index) {
        const float fade = sound.IsLoop() ? 1 : Clamp01(static_cast<float>(length - 1 - index) / fadeLength);
        mix[index] = Ceiling * glm::tanh(mix[index] * gain * fade / Ceiling);
    }
}

}  // namespace

Samples Synthesise(const Sound& sound) {
    const std::size_t length = SamplesIn(sound.Seconds() + (sound.IsLoop() ? LoopTailSeconds : 0));
    Samples mix(length), echoSend(length), reverbSend(length);
    // Loose tones have no note, so their pitch is in Hz and their length must be their own.
    for (const Tone& tone : sound.tones) AddTo(mix, Synthesise(tone, 1, 0), SamplesIn(tone.delay), Vec2(1));
    // Both sends are taken before the parts join the mix, so the sound's own echo and reverb apply
    // to loose tones only; parts bring their own shares.
    AddTo(echoSend, mix, 0, Vec2(sound.echo));
    AddTo(reverbSend, mix, 0, Vec2(sound.reverb));
    for (const MusicPart& part : sound.parts) {
        const Samples track = Player(sound, part, length).Play();
        // Pan 0 leaves both sides at 1, and 0.5 gives 0.5 on the left and 1.5 on the right.
        const Vec2 gain = part.gain * Vec2(1 - part.pan, 1 + part.pan);
        AddTo(mix, track, 0, gain);
        if (part.echo > 0) AddTo(echoSend, track, 0, gain * part.echo);
        if (part.reverb > 0) AddTo(reverbSend, track, 0, gain * part.reverb);
    }
    AddEcho(mix, std::move(echoSend), SamplesIn(EchoBeats * sound.BeatSeconds()));
    AddReverb(mix, reverbSend);
    Master(mix, sound);
    return mix;
}
