#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/Scheduler.h"

namespace {

constexpr float MinStep = 1e-4f;

}  // namespace

double Time::Now() {
    return Scheduler::Get().now;
}

double Time::RealNow() {
    return Scheduler::Get().realNow;
}

float Time::Delta() {
    return Scheduler::Get().isInStep ? Step() : Scheduler::Get().frameDelta;
}

float Time::RealDelta() {
    return Scheduler::Get().realDelta;
}

float Time::Scale() {
    return Scheduler::Get().scale;
}

void Time::SetScale(float scale) {
    Scheduler::Get().scale = std::max(scale, 0.0f);
}

float Time::Step() {
    return Scheduler::Get().step;
}

// The frame stays as far into its step as it was, so that a change of pace shows no jump.
void Time::SetStep(float seconds) {
    Scheduler& scheduler = Scheduler::Get();
    seconds = std::max(seconds, MinStep);
    scheduler.unstepped *= seconds / scheduler.step;
    scheduler.step = seconds;
}

float Time::StepFraction() {
    return std::clamp(static_cast<float>(Scheduler::Get().unstepped) / Step(), 0.0f, 1.0f);
}
