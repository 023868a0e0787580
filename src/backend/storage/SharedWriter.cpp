#include "backend/storage/SharedWriter.h"

#include <utility>

#include "backend/storage/Connection.h"
#include "backend/storage/Database.h"

namespace backend {
namespace {

// Long enough for a few hundred writes, and short beside the client's patience.
constexpr std::chrono::milliseconds longestBatch{50};

}  // namespace

SharedWriter::SharedWriter(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {}

SharedWriter::~SharedWriter() = default;

SharedWriter::Turn SharedWriter::Take() {
    std::unique_lock lock(mutex);
    if (isTaken) {
        Waiter self;
        waiting.push_back(&self);
        self.wakes.wait(lock, [&self] { return self.hasTurn; });
    }
    isTaken = true;
    if (!open) {
        lock.unlock();
        try {
            connection->Begin(true);
        } catch (...) {
            lock.lock();
            PassTurn();
            throw;
        }
        lock.lock();
        open = std::make_shared<Batch>();
        openedAt = std::chrono::steady_clock::now();
    }
    return {*connection, open};
}

std::string SharedWriter::Leave(const Turn& turn, const std::string& breakage, bool waitsForCommit) {
    std::unique_lock lock(mutex);
    const bool isDue = waiting.empty() || std::chrono::steady_clock::now() - openedAt >= longestBatch;
    if (breakage.empty() && !isDue) {
        PassTurn();
        if (!waitsForCommit) return {};
        turn.batch->hasEnded.wait(lock, [&turn] { return turn.batch->isEnded; });
        return turn.batch->failure;
    }

    const std::shared_ptr<Batch> batch = std::exchange(open, nullptr);
    lock.unlock();
    std::string failure = breakage;
    if (failure.empty()) try {
            connection->Commit();
        } catch (const StorageError& error) {
            failure = error.what();
        }
    if (!failure.empty()) connection->Rollback();
    lock.lock();
    batch->isEnded = true;
    batch->failure = failure;
    batch->hasEnded.notify_all();
    PassTurn();
    return failure;
}

void SharedWriter::PassTurn() {
    if (waiting.empty()) {
        isTaken = false;
        return;
    }
    Waiter* next = waiting.front();
    waiting.pop_front();
    next->hasTurn = true;
    next->wakes.notify_one();
}

}  // namespace backend
