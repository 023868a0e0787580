#include "engine/time/Workers.h"

#include <limits>

#include "base/Log.h"
#include "engine/Engine.h"

Workers& Workers::Get() {
    return *Engine::Get().workers;
}

void Workers::Stall(float seconds) {
    Workers& workers = Get();
    std::unique_lock lock(workers.mutex);
    const auto job = std::ranges::find(workers.jobs, std::this_thread::get_id(),
                                       [](const Job& other) { return other.thread.get_id(); });
    if (job == workers.jobs.end()) return;  // the main thread must go on, or time would never pass
    job->stalledUntil = workers.now + seconds;
    workers.changed.notify_all();
    workers.changed.wait(lock, [&] { return workers.now >= job->stalledUntil; });
}

void Workers::Post(Lane lane, std::function<void()> work, std::function<void()> done) {
    const std::scoped_lock lock(mutex);
    jobs.push_back({lane, std::move(work), std::move(done)});
    if (!isInLockstep) StartThreads();
}

bool Workers::IsIdle() {
    const std::scoped_lock lock(mutex);
    return jobs.empty();
}

// A request is slow next to the start of a thread, and one that hangs then holds up nothing but its own lane.
void Workers::StartThreads() {
    for (Job& job : jobs)
        if (!job.thread.joinable()) job.thread = std::thread([this, &job] { Run(job); });
}

void Workers::Run(Job& job) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !IsWaitingItsTurn(job); });
    lock.unlock();
    try {
        job.work();
    } catch (const std::exception& error) {
        Log::Error("worker: {}", error.what());
    }
    lock.lock();
    job.isFinished = true;
    changed.notify_all();
}

bool Workers::IsWaitingItsTurn(const Job& job) const {
    const auto isOpen = [](const Job& other) { return other.lane == Lane::InOrder && !other.isFinished; };
    return isOpen(job) && &*std::ranges::find_if(jobs, isOpen) != &job;
}

void Workers::Collect(double realNow) {
    std::list<Job> finished;
    {
        const std::scoped_lock lock(mutex);
        if (!isInLockstep) now = realNow;
        for (auto job = jobs.begin(); job != jobs.end();)
            if (const auto current = job++; current->isFinished) finished.splice(finished.end(), jobs, current);
    }
    changed.notify_all();
    for (Job& job : finished) job.thread.join();
    for (Job& job : finished) job.done();
}

void Workers::Settle() {
    if (!isInLockstep) return;
    std::unique_lock lock(mutex);
    now = Time::RealNow();
    StartThreads();
    changed.notify_all();
    changed.wait(lock, [&] {
        return std::ranges::all_of(
            jobs, [&](const Job& job) { return job.isFinished || job.stalledUntil > now || IsWaitingItsTurn(job); });
    });
}

void Workers::FinishAll() {
    {
        const std::scoped_lock lock(mutex);
        now = std::numeric_limits<double>::infinity();
        StartThreads();
    }
    changed.notify_all();
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return std::ranges::all_of(jobs, &Job::isFinished); });
    }
    for (Job& job : jobs) job.thread.join();
    jobs.clear();
}
