/*
 * Renders one tone, sample by sample: an oscillator, then the filters, the envelope and the drive.
 * Phases run from 0 to 1 and advance by a step that is renewed, like the filter tuning, once per
 * block. Filters, phases and the noise stream are local to each call, so calls on several threads
 * share nothing here.
 */
#include "base/Random.h"
#include "engine/audio/Synthesiser.h"

namespace {

constexpr float SampleSeconds = 1.0f / SampleRate;
// Sweeps and vibrato are worked out once for this many samples.
constexpr int BlockSize = 16;
// After this many time constants a decay has lost 99 %.
constexpr float DecayConstants = 4.6f;
constexpr float PulseWidth = 0.25f;

// Moves by equal ratios, as pitch is heard: from 200 to 800, halfway is 400. Both ends must be
// above 0.
float Swept(Vec2 range, float progress) {
    return range.x * std::pow(range.y / range.x, progress);
}

// Rounds off a wave's jump, which would otherwise alias.
float Smoothing(float phase, float step) {
    // Acts within one sample's step of the jump. At phase 0 it gives -1, which lifts the saw from
    // -1 to 0, and just before 1 it gives nearly 1, which lowers it to about 0.
    if (phase < step) return -std::pow(1 - phase / step, 2.0f);
    return phase > 1 - step ? std::pow(1 + (phase - 1) / step, 2.0f) : 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - Smoothing(phase, step);
}

float WaveAt(Tone::Wave wave, float phase, float step, RandomStream& random) {
    switch (wave) {
        case Tone::Wave::Sine: return std::sin(2 * Pi * phase);
        // The shift of 0.75 makes the wave start at 0 and rise, as the sine does.
        case Tone::Wave::Triangle: return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1;
        case Tone::Wave::Saw: return Saw(phase, step);
        case Tone::Wave::Square: return Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step);
        // The slopes of the two saws cancel, which leaves -0.5 for three quarters of the cycle and
        // 1.5 for the rest, an average of 0.
        case Tone::Wave::Pulse: return Saw(phase, step) - Saw(glm::fract(phase + PulseWidth), step);
        case Tone::Wave::Noise: return random.Uniform(-1, 1);
    }
    return 0;
}

// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    void Tune(float hertz, float resonance) {
        // The tangent runs to infinity at half the sample rate, so the cutoff is held at 0.45 of
        // it, 19845 Hz.
        warp = std::tan(Pi * std::min(hertz * SampleSeconds, 0.45f));
        // Resonance from 0 to 1 takes the damping from 1.5 to 0.1; it has to stay above 0 or the
        // filter would ring without end.
        damping = 1.5f - 1.4f * resonance;
    }

    // Runs the whole filter through High, which advances its state, so call only one of the two
    // for each sample.
    Vec2 Low(Vec2 input) {
        High(input);
        return low;
    }

    Vec2 High(Vec2 input) {
        const Vec2 high = (input - (damping + warp) * bandState - lowState) / (1 + warp * (damping + warp));
        const Vec2 band = bandState + warp * high;
        low = lowState + warp * band;
        bandState = band + warp * high;
        lowState = low + warp * band;
        return high;
    }

private:
    float warp = 0;
    float damping = 1;
    Vec2 bandState{}, lowState{}, low{};
};

}  // namespace

Samples Synthesise(const Tone& tone, float frequency, float noteSeconds) {
    const float held = tone.seconds > 0 ? tone.seconds : noteSeconds;
    // Multiplied in once per sample, this leaves about 1 % after the decay time.
    const float fall = std::exp(-DecayConstants * SampleSeconds / (tone.decay > 0 ? tone.decay : held));
    // The tone's delay is not included; callers shift the samples by it.
    Samples samples(static_cast<std::size_t>((held + tone.release) * SampleRate));

    RandomStream random(samples.size());
    Filter lowpass, highpass;
    Vec2 phase{}, step{};
    float modulatorPhase = 0;
    float decayed = 1;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) * SampleSeconds;
        if (index % BlockSize == 0) {
            const float progress = Clamp01(time / (tone.sweep > 0 ? tone.sweep : held));
            const float bend = tone.vibrato.y * std::sin(2 * Pi * tone.vibrato.x * time);
            // Chorus splits evenly: 0.2 tunes the left side down and the right side up by 0.1 of a
            // semitone.
            step = frequency * Swept(tone.pitch, progress) * SampleSeconds *
                   glm::exp2((bend + Vec2(-0.5f, 0.5f) * tone.chorus) / 12.0f);
            if (tone.lowpass.x > 0) lowpass.Tune(Swept(tone.lowpass, progress), tone.resonance);
            if (tone.highpass.x > 0) highpass.Tune(Swept(tone.highpass, progress), tone.resonance);
        }
        if (time > tone.attack) decayed *= fall;
        const float envelope = std::min(time / tone.attack, 1.0f) * Lerp(tone.sustain, 1, decayed) *
                               Lerp(1, 0, (time - held) / tone.release);

        // The depth is in radians and the phase in cycles, hence the division by 2 Pi.
        const float shift =
            tone.modulation.y == 0 ? 0 : tone.modulation.y * envelope * std::sin(2 * Pi * modulatorPhase) / (2 * Pi);
        Vec2 value(WaveAt(tone.wave, glm::fract(phase.x + shift), step.x, random));
        // Without chorus the right side copies the left, which saves an oscillator. With it, noise
        // draws a second number, so the two sides differ.
        if (tone.chorus > 0) value.y = WaveAt(tone.wave, glm::fract(phase.y + shift), step.y, random);
        phase = glm::fract(phase + step);
        modulatorPhase = glm::fract(modulatorPhase + step.x * tone.modulation.x);

        if (tone.lowpass.x > 0) value = lowpass.Low(value);
        if (tone.highpass.x > 0) value = highpass.High(value);
        value *= envelope;
        // Drive comes after the envelope, so a tone is distorted less as it fades; gain comes
        // after the drive and changes only the volume.
        samples[index] = tone.gain * (tone.drive > 0 ? glm::tanh(value * (1 + tone.drive)) : value);
    }
    return samples;
}
