#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace backend {

class Connection;

// SQLite's one writing connection, shared by the writes of many requests so that they cost one commit and one sync
// between them. Writes take turns in the order in which they came. The first opens a transaction, each works inside a
// savepoint of its own, which is undone alone when the write fails, and the last in line commits for all. A write is
// saved only once that commit is on the disk; when the commit fails, every write in it fails.
class SharedWriter {
public:
    // The transaction that writes share until it ends.
    struct Batch {
        bool isEnded = false;
        std::string failure;  // empty once it is committed
        std::condition_variable hasEnded;
    };

    struct Turn {
        Connection& connection;
        std::shared_ptr<Batch> batch;
    };

    explicit SharedWriter(std::unique_ptr<Connection> connection);
    ~SharedWriter();

    // Waits for the connection, with a transaction open on it. Throws a StorageError when none can begin.
    Turn Take();
    // Hands the connection on, or commits when nobody is waiting or the transaction has been open for long. A
    // `breakage` ends the transaction for all: the write's own savepoint could not be undone. With `waitsForCommit`,
    // answers once the transaction has ended: the empty text when it is committed, or else why it failed.
    std::string Leave(const Turn& turn, const std::string& breakage, bool waitsForCommit);

private:
    struct Waiter {
        bool hasTurn = false;
        std::condition_variable wakes;
    };

    void PassTurn();

    std::mutex mutex;
    std::unique_ptr<Connection> connection;
    bool isTaken = false;
    std::deque<Waiter*> waiting;
    std::shared_ptr<Batch> open;  // empty between transactions
    std::chrono::steady_clock::time_point openedAt;
};

}  // namespace backend
