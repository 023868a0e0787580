/*
 * Lets many threads share one connection and one transaction. Run and Take put a job on the queue
 * and sleep on its condition variable; the loop in Serve takes jobs in order, opens a transaction
 * if none is open, and runs the job's function or lends the connection out until Leave is called.
 * EndTransaction then commits or rolls back and wakes those still waiting for the outcome. The
 * mutex guards the queue, the flags and the jobs, but is let go around the database calls and the
 * work, so that new jobs can queue meanwhile.
 */
#include "backend/storage/SharedWriter.h"

#include <utility>

#include "backend/storage/Connection.h"
#include "backend/storage/Database.h"

namespace backend {
namespace {

// Long enough for a few hundred writes, and short beside the client's patience.
constexpr std::chrono::milliseconds longestTransaction{50};

}  // namespace

// A write to run, or else a turn for another thread.
struct SharedWriter::Job {
    std::function<void()> work;
    std::exception_ptr error;
    std::string failure;  // of the commit
    bool hasTurn = false;
    bool hasLeft = false;
    bool isSettled = false;  // its outcome is known
    // Used both ways: the caller waits here for its turn or its outcome, the writer for the caller
    // to leave.
    std::condition_variable changed;
};

SharedWriter::SharedWriter(std::unique_ptr<Connection> connection)
    : connection(std::move(connection)), thread([this] { Serve(); }) {}

SharedWriter::~SharedWriter() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
        hasJob.notify_one();
    }
    // Outside the lock, since Serve needs the mutex to finish; it first works off whatever is
    // still queued.
    thread.join();
}

void SharedWriter::Run(std::function<void()> work) {
    if (IsOwnThread()) return work();  // a write inside a write, which would otherwise wait for itself
    const auto job = std::make_shared<Job>();
    job->work = std::move(work);
    std::unique_lock lock(mutex);
    queue.push_back(job);
    hasJob.notify_one();
    job->changed.wait(lock, [&job] { return job->isSettled; });
    if (job->error) std::rethrow_exception(job->error);
    if (!job->failure.empty()) throw StorageError(job->failure);
}

void SharedWriter::Break(const std::string& reason) {
    const std::lock_guard lock(mutex);
    if (breakage.empty()) breakage = reason;
}

SharedWriter::Turn SharedWriter::Take() {
    const auto job = std::make_shared<Job>();
    std::unique_lock lock(mutex);
    queue.push_back(job);
    hasJob.notify_one();
    job->changed.wait(lock, [&job] { return job->hasTurn || job->isSettled; });
    if (job->error) std::rethrow_exception(job->error);
    return {*connection, job};
}

std::string SharedWriter::Leave(const Turn& turn, const std::string& brokenBy, bool waitsForCommit) {
    std::unique_lock lock(mutex);
    if (!brokenBy.empty() && breakage.empty()) breakage = brokenBy;
    turn.job->hasLeft = true;
    turn.job->changed.notify_all();
    if (!waitsForCommit) return {};
    turn.job->changed.wait(lock, [&turn] { return turn.job->isSettled; });
    return turn.job->failure;
}

void SharedWriter::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        hasJob.wait(lock, [this] { return isStopping || !queue.empty(); });
        if (queue.empty()) return;
        const std::shared_ptr<Job> job = std::move(queue.front());
        queue.pop_front();
        if (!isOpen) {
            lock.unlock();
            try {
                connection->Begin(true);
            } catch (...) {
                job->error = std::current_exception();
            }
            lock.lock();
            if (job->error) {
                // Not yet a member, so it is settled here; the next job tries to begin afresh.
                Settle(*job);
                continue;
            }
            isOpen = true;
            openedAt = std::chrono::steady_clock::now();
        }
        members.push_back(job);
        if (job->work) {
            lock.unlock();
            try {
                job->work();
            } catch (...) {
                job->error = std::current_exception();
            }
            lock.lock();
            if (job->error) Settle(*job);  // nothing of it is left to commit
        } else {
            job->hasTurn = true;
            job->changed.notify_all();
            // The wait releases the mutex, and this thread keeps off the connection until Leave,
            // so that one thread uses it at a time.
            job->changed.wait(lock, [&job] { return job->hasLeft; });
        }
        // Looked at only between jobs: with others queued, a job done 30 ms after the opening lets
        // the next one join, one done at 60 ms does not. A job that runs longer is not cut short.
        if (!breakage.empty() || queue.empty() || std::chrono::steady_clock::now() - openedAt >= longestTransaction)
            EndTransaction(lock);
    }
}

void SharedWriter::EndTransaction(std::unique_lock<std::mutex>& lock) {
    // Emptied here so that one transaction's breakage does not fail the next.
    std::string failure = std::exchange(breakage, {});
    lock.unlock();
    if (failure.empty()) try {
            connection->Commit();
        } catch (const StorageError& error) {
            failure = error.what();
        }
    if (!failure.empty()) connection->Rollback();
    lock.lock();
    isOpen = false;
    for (const std::shared_ptr<Job>& member : std::exchange(members, {})) {
        if (member->isSettled) continue;
        member->failure = failure;
        Settle(*member);
    }
}

void SharedWriter::Settle(Job& job) {
    job.isSettled = true;
    job.changed.notify_all();
}

}  // namespace backend
