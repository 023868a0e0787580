// Turns recipes into samples. Safe to call from any thread.
#pragma once

#include <vector>

#include "engine/audio/Sound.h"

inline constexpr int SampleRate = 44100;

// Left and right, from -1 to 1.
using Samples = std::vector<Vec2>;

// One note of a tone. The frequency multiplies its pitch, and the length counts when it has none of its own.
Samples Synthesise(const Tone& tone, float frequency, float noteSeconds);

// The whole sound at its level. What rings on past the end of a loop is laid over its start.
Samples Synthesise(const Sound& sound);
