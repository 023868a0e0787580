#include "engine/render/EdgeSmoothing.h"

#include <algorithm>

namespace {
constexpr double SlowestSmoothFrame = 22;
// Smoothing about doubles the cost; the gap to the other limit keeps it from going on and off.
constexpr double SlowestPlainFrameToSmooth = 8;
constexpr int FramesToTurnOff = 6;
constexpr int FramesToTurnOn = 120;
}  // namespace

void EdgeSmoothing::NoteFrame(double milliseconds) {
    const bool isAgainst = isOn ? milliseconds > SlowestSmoothFrame : milliseconds < SlowestPlainFrameToSmooth;
    framesAgainst = std::max(0, framesAgainst + (isAgainst ? 1 : -1));
    if (framesAgainst < (isOn ? FramesToTurnOff : FramesToTurnOn)) return;
    isOn = !isOn;
    framesAgainst = 0;
}
