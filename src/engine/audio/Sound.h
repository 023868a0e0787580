#pragma once

#include "engine/scene/Schema.h"

// One oscillator with its envelope and filters. A pair of values is a sweep from the first to the second.
struct Tone {
    enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };

    static void Describe(Schema<Tone>& schema);

    Wave wave = Wave::Sine;
    Vec2 pitch{1};      // in Hz; in a part, times the note's frequency
    float sweep = 0;    // seconds that the sweeps take; 0 for the tone's length
    float seconds = 0;  // until the release; 0 in a part for the note's length
    float attack = 0.002f;
    float decay = 0;  // seconds to fall most of the way to the sustain; 0 for the tone's length
    float sustain = 0;
    float release = 0.02f;
    Vec2 lowpass{0};
    Vec2 highpass{0};
    float resonance = 0;
    Vec2 modulation{0};  // frequency modulation: ratio and depth, which follows the envelope
    Vec2 vibrato{0};     // Hz and semitones
    float chorus = 0;    // semitones by which the left and right sides are tuned apart
    float drive = 0;
    float gain = 1;
    float delay = 0;
};

// A line of music: a pattern of notes that an instrument repeats. docs/sound.md has the notation.
struct MusicPart {
    static void Describe(Schema<MusicPart>& schema);

    List<Tone> tones;
    Data notes;
    float step = 0.25f;  // beats for each word of the notes
    int octave = 0;
    bool followsChords = false;
    std::string sections;  // a character for each section: it plays in those that are not "."
    float gain = 1;
    float pan = 0;
    float echo = 0;
    float reverb = 0;
    float pump = 0;  // how far it ducks on every beat
};

// The recipe of an effect or a piece of music, an entry of assets/sounds.
class Sound {
public:
    static constexpr int BeatsPerBar = 4;

    static const Sound& Named(const std::string& name);
    static void Describe(Schema<Sound>& schema);

    // A piece with sections is a loop.
    bool IsLoop() const { return sectionCount > 0; }
    float BeatSeconds() const { return 60 / tempo; }
    // A section is one round of the chords.
    int SectionBeats() const { return chords.Count() * BeatsPerBar; }
    // The words of a part's notes, without the bar lines.
    static List<std::string> WordsOf(const MusicPart& part);
    float Seconds() const { return seconds; }

    List<Tone> tones;
    List<MusicPart> parts;
    float level = -20;  // loudness, in dB below full scale
    float vary = 0;     // how much the pitch differs from one playing to the next
    float echo = 0;
    float reverb = 0;

    float tempo = 120;
    int key = 48;  // the first note of the scale; 69 is 440 Hz
    List<int> scale{0, 2, 3, 5, 7, 8, 10};
    List<int> chords{1};  // a degree of the scale for each bar
    int sectionCount = 0;

private:
    float MeasureSeconds() const;

    float seconds = 0;
};
