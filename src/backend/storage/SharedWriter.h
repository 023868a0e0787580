#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace backend {

class Connection;

// SQLite's one writing connection and a thread of its own, shared by the writes of many requests so that they cost
// one commit and one sync between them. Writes run one after another in the order in which they came: the first opens
// a transaction, each works inside a savepoint of its own, which is undone alone when the write fails, and once nobody
// waits, or the transaction has been open for long, it is committed for all. A write is saved only once that commit is
// on the disk; when the commit fails, every write in it fails.
class SharedWriter {
public:
    struct Job;

    // The connection, lent to another thread.
    struct Turn {
        Connection& connection;
        std::shared_ptr<Job> job;
    };

    explicit SharedWriter(std::unique_ptr<Connection> connection);
    ~SharedWriter();

    // Runs `work` on the writer's thread, where Transactions use the shared one, and returns once its changes are on
    // the disk. Throws what `work` threw, or a StorageError when the commit failed.
    void Run(std::function<void()> work);

    // For a Transaction on the writer's thread.
    bool IsOwnThread() const { return std::this_thread::get_id() == thread.get_id(); }
    Connection& OwnConnection() { return *connection; }
    // The transaction failed as a whole: a savepoint could not be undone.
    void Break(const std::string& reason);

    // Waits for the connection, with a transaction open on it. Throws a StorageError when none can begin.
    Turn Take();
    // Gives the connection back. A `breakage` ends the transaction for all. With `waitsForCommit`, answers once the
    // transaction has ended: the empty text when it is committed, or else why it failed.
    std::string Leave(const Turn& turn, const std::string& breakage, bool waitsForCommit);

private:
    void Serve();
    void EndTransaction(std::unique_lock<std::mutex>& lock);
    static void Settle(Job& job);

    std::mutex mutex;
    std::condition_variable hasJob;
    std::deque<std::shared_ptr<Job>> queue;
    std::unique_ptr<Connection> connection;
    std::vector<std::shared_ptr<Job>> members;  // of the open transaction
    bool isOpen = false;
    std::chrono::steady_clock::time_point openedAt;
    std::string breakage;
    bool isStopping = false;
    std::thread thread;  // last, so that it starts once the rest is made
};

}  // namespace backend
