/*
 * Advances the game clock and the real clock and resumes the fibers that wait on them. BeginFrame
 * comes first in a frame, since due times are judged by its counter and clocks; each BeginStep
 * that returns true is closed by EndStep. Stopped fibers stay listed until Sweep destroys their
 * frames.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace {

// A long stall slows the game down instead of being caught up in a burst of steps.
constexpr float MaxFrameSeconds = 0.1f;
// Lengths are floats and the clocks are sums of them: 0.1 s must be over after six frames of a sixtieth.
constexpr double Tolerance = 1e-6;

}  // namespace

Scheduler& Scheduler::Get() {
    return *Engine::Get().scheduler;
}

void Scheduler::Adopt(const std::shared_ptr<Fiber>& fiber) {
    fiber->order = ++startedCount;
    fibers.push_back(fiber);
}

void Scheduler::Enqueue(Fiber& fiber, const Wait& wait) {
    if (wait.what == Wait::For::Step) return stepWaiters.push_back(fiber.shared_from_this());
    if (wait.what == Wait::For::EndOfFrame) return endOfFrameWaiters.push_back(fiber.shared_from_this());
    // At now = 5, Seconds(2) is due at 7, while GameTimeReaches(2) is due at 2 and so resumes in
    // the next frame that moves game time. NextFrame uses the real clock, so it goes on while the
    // game is paused.
    const double start = wait.isAbsolute ? 0 : wait.what == Wait::For::GameTime ? now : realNow;
    sleepers.push_back({fiber.shared_from_this(), wait.what, start + wait.seconds, frameCount});
}

void Scheduler::BeginFrame(float realSeconds) {
    ++frameCount;
    realDelta = realSeconds;
    realNow += realDelta;
    // At scale 1, a stall of 0.5 s moves the real clock by 0.5 but the game by 0.1, which is five
    // steps of 0.02.
    frameDelta = std::min(realSeconds, MaxFrameSeconds) * scale;
    now += frameDelta;
    unstepped += frameDelta;
}

bool Scheduler::BeginStep() {
    isInStep = scale > 0 && unstepped + Tolerance >= step;
    // The rest carries over: 0.05 s gives two steps of 0.02 and leaves 0.01 for the next frame.
    if (isInStep) unstepped -= step;
    return isInStep;
}

void Scheduler::EndStep() {
    // A fiber that waits for a step again enters the fresh list, so it resumes after the next step
    // and not in this loop.
    for (const auto& fiber : std::exchange(stepWaiters, {})) fiber->Resume();
    isInStep = false;
}

bool Scheduler::IsDue(const Sleeper& sleeper) const {
    // Holds back a wait that began in this frame, even one of zero seconds.
    if (sleeper.frame == frameCount) return false;
    if (sleeper.what == Wait::For::GameTime) return frameDelta > 0 && sleeper.due <= now + Tolerance;
    return sleeper.due <= realNow + Tolerance;
}

void Scheduler::ResumeTimedWaits() {
    // Collected before resuming, because a resumed fiber may enqueue a new wait and so change
    // `sleepers`.
    std::vector<Sleeper> due;
    std::erase_if(sleepers, [&](const Sleeper& sleeper) {
        const bool isDue = IsDue(sleeper);
        if (isDue) due.push_back(sleeper);
        return isDue || sleeper.fiber->IsOver();
    });
    std::ranges::sort(due, {}, [](const Sleeper& sleeper) {
        // Due times are rounded to 0.00001 s, so 1.000000 and 1.000001 count as equal and the
        // fiber started first goes first.
        return std::tuple(sleeper.what, std::llround(sleeper.due / (10 * Tolerance)), sleeper.fiber->order);
    });
    // One that an earlier fiber in this list has stopped is skipped by the check in Resume.
    for (const Sleeper& sleeper : due) sleeper.fiber->Resume();
}

void Scheduler::ResumeEndOfFrameWaits() {
    for (const auto& fiber : std::exchange(endOfFrameWaiters, {})) fiber->Resume();
}

void Scheduler::Sweep() {
    std::vector<std::shared_ptr<Fiber>> over;
    std::erase_if(fibers, [&](const auto& fiber) {
        if (fiber->IsOver()) over.push_back(fiber);
        return fiber->IsOver();
    });
    // Destroying a frame runs the destructors of its locals, which may start or stop fibers;
    // `fibers` is no longer being walked by then.
    for (const auto& fiber : over) std::exchange(fiber->root, {}).destroy();
}

void Scheduler::StopAll() {
    for (const auto& fiber : fibers) fiber->Stop();
    Sweep();
}
