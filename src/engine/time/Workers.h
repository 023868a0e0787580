#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "engine/time/Task.h"
#include "engine/time/Time.h"

// Runs blocking work off the main thread and hands its result back in a later frame. Work that was started is always
// finished, even when the engine shuts down. On the virtual clock it all happens between two frames, so a run repeats.
class Workers {
public:
    enum class Lane { InOrder, Parallel };

    static Workers& Get();
    // Blocks a worker until this much of the engine's real time has passed, or the engine shuts down.
    static void Stall(float seconds);

    explicit Workers(bool isInLockstep) : isInLockstep(isInLockstep) {}

    // `done` runs on the main thread, also when the work has thrown.
    void Post(Lane lane, std::function<void()> work, std::function<void()> done);
    bool IsIdle();

private:
    friend class Engine;

    struct Job {
        Lane lane;
        std::function<void()> work, done;
        std::thread thread;
        double stalledUntil = 0;
        bool isFinished = false;
    };

    void Collect(double realNow);
    void Settle();
    void FinishAll();
    void StartThreads();
    void Run(Job& job);
    bool IsWaitingItsTurn(const Job& job) const;

    const bool isInLockstep;
    std::mutex mutex;
    std::condition_variable changed;
    std::list<Job> jobs;
    double now = 0;
};

// Runs the work on a worker, after all that was started this way before it unless the lane says otherwise.
template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> OnWorker(Work work, Workers::Lane lane = Workers::Lane::InOrder) {
    const auto state = std::make_shared<TaskState<Result>>();
    Workers::Get().Post(
        lane,
        [state, work = std::move(work)]() mutable {
            if constexpr (std::is_void_v<Result>) {
                work();
                state->result.emplace();
            } else {
                state->result = work();
            }
        },
        [state] { state->End(state->result.has_value()); });
    return Task<Result>(state);
}

// Whether the task is done within this much real time. It goes on either way.
template <class T>
Task<bool> FinishesWithin(Task<T> task, float realSeconds) {
    for (const double end = Time::RealNow() + realSeconds; !task.IsDone() && Time::RealNow() < end;)
        co_await NextFrame();
    co_return task.IsDone();
}
