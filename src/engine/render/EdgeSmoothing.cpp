#include "engine/render/EdgeSmoothing.h"

#include <algorithm>

namespace {
// Leaves the step and the screens room within a frame of 60 a second.
constexpr double SlowestSmoothFrame = 15;
// Smoothing about doubles the cost; the gap to the other limit keeps it from going on and off.
constexpr double SlowestPlainFrameToSmooth = 6;
constexpr int FramesToTurnOff = 6;
constexpr int PlainFramesPerTiming = 30;
constexpr int TimingsToTurnOn = 4;  // two seconds of plain frames
}  // namespace

bool EdgeSmoothing::IsTimedFrame() {
    if (isOn || ++untimedFrames >= PlainFramesPerTiming) untimedFrames = 0;
    return untimedFrames == 0;
}

void EdgeSmoothing::NoteFrame(double milliseconds) {
    const bool isAgainst = isOn ? milliseconds > SlowestSmoothFrame : milliseconds < SlowestPlainFrameToSmooth;
    framesAgainst = std::max(0, framesAgainst + (isAgainst ? 1 : -1));
    if (framesAgainst < (isOn ? FramesToTurnOff : TimingsToTurnOn)) return;
    isOn = !isOn;
    framesAgainst = 0;
}
