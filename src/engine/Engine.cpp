/*
 * Owns the scheduler, workers, scene and installed systems, and drives them through each frame in
 * a fixed order. RunFrame alternates between the scene's own callbacks and the phases, which
 * RunPhase passes to the systems in the order of their list. One engine can exist at a time, and
 * `running` makes it reachable through Get from construction until the end of the destructor.
 */
#include "engine/Engine.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Workers.h"

namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(Options options)
    : isVirtual(options.isVirtual),
      scheduler(std::make_unique<Scheduler>()),
      workers(std::make_unique<Workers>(options.isVirtual)),
      scene(std::make_unique<Scene>()) {
    // Throws before `running` is touched, so the first engine stays in place.
    if (running) throw std::logic_error("there is already an engine");
    running = this;
    Random::Seed(options.seed);
}

Engine::~Engine() {
    workers->FinishAll();
    scene->DestroyEverything();
    // Repeated because destroying the scene may hand over more work.
    workers->FinishAll();
    scheduler->StopAll();
    // Newest first, so a system may still use those installed before it. Each leaves the list
    // before it is destroyed, and its slot is cleared only afterwards.
    while (!systems.empty()) {
        InstalledSystem last = std::move(systems.back());
        systems.pop_back();
        last.system.reset();
        last.clearSlot();
    }
    running = nullptr;
}

Engine& Engine::Get() {
    if (!running) throw std::logic_error("there is no engine");
    return *running;
}

void Engine::ThrowMissingSystem() {
    throw std::logic_error("a system that takes arguments was used before it was installed");
}

void Engine::RunFrame(float realSeconds) {
    scheduler->BeginFrame(realSeconds);
    // Ties the clock to the frames, so a virtual run does not depend on how long it really takes.
    if (isVirtual) Clock::Advance(realSeconds);
    scene->RunStarts();
    RunPhase(Phase::Input);
    workers->Collect(Time::RealNow());
    // The scheduler decides how many steps a frame gets. Navigation and physics run once in each
    // step, after the scene's own step.
    while (scheduler->BeginStep()) {
        scene->RunSteps();
        RunPhase(Phase::Navigation);
        RunPhase(Phase::Physics);
        scheduler->EndStep();
    }
    scene->RunFrames();
    scheduler->ResumeTimedWaits();
    // A second round, for what the frame callbacks and the resumed waits may have added, before
    // the late phases see it.
    scene->RunStarts();
    for (const Phase phase : {Phase::Animation, Phase::Interpolation}) RunPhase(phase);
    scene->RunLateFrames();
    for (const Phase phase : {Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Audio}) RunPhase(phase);
    if (draw) draw();
    // After drawing, so code that waits for the end of the frame finds the picture finished.
    scheduler->ResumeEndOfFrameWaits();
    scene->EndFrame();
    workers->Settle();
}

// By index, since a system may bring in another.
void Engine::RunPhase(Phase phase) {
    // The size is read anew each time round, so a system added at the end during a phase still
    // gets that phase. An exception is logged, and the remaining systems run on.
    for (std::size_t index = 0; index < systems.size(); ++index) {
        try {
            systems[index].system->Run(phase);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
}

void Engine::SetInBackground(bool value) {
    // The scene hears only of real changes; repeating the same value sends nothing.
    if (std::exchange(isInBackground, value) != value) scene->SendBackground(value);
}
