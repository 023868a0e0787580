#pragma once

#include <memory>
#include <vector>

#include "engine/time/Fiber.h"

// Keeps the clocks behind Time, and every fiber until it is over.
class Scheduler {
public:
    static Scheduler& Get();

    void Adopt(const std::shared_ptr<Fiber>& fiber);
    void Enqueue(Fiber& fiber, const Wait& wait);

    void BeginFrame(float realSeconds);
    // Whether another step is due in this frame; the step lasts until EndStep.
    bool BeginStep();
    void EndStep();
    void ResumeTimedWaits();
    void ResumeEndOfFrameWaits();
    // Frees the fibers that are over. None may be running.
    void Sweep();
    void StopAll();

    double now = 0;
    double realNow = 0;
    double unstepped = 0;
    float frameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    float step = 0.02f;
    int frameCount = 0;
    bool isInStep = false;

private:
    struct Sleeper {
        std::shared_ptr<Fiber> fiber;
        Wait::For what;
        double due;
        int frame;
    };

    bool IsDue(const Sleeper& sleeper) const;

    std::vector<std::shared_ptr<Fiber>> fibers;
    std::vector<std::shared_ptr<Fiber>> stepWaiters;
    std::vector<std::shared_ptr<Fiber>> endOfFrameWaiters;
    std::vector<Sleeper> sleepers;
    long startedCount = 0;
};
