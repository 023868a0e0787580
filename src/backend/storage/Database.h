#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace backend {

class Connection;
class SharedWriter;
class Transaction;

// The database could not be opened, read or written.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The error code of an answer to a request that the database failed on.
inline constexpr char storageErrorCode[] = "StorageError";

// The service's database, with its tables made: a SQLite file, or a PostgreSQL database that several servers share.
// It lends its connections to Transactions. SQLite gets one writing connection, whose writes run one after another and
// are committed together (see SharedWriter), and a few reading ones: a read sees the last commit and need not wait for
// a write.
class Database {
public:
    // `location` is a file or a "postgresql://" address. Only a file that does not exist yet is made into a new
    // database. An empty or damaged file, one without the game's tables, or one that cannot be written is reported by
    // its path and left untouched.
    explicit Database(const std::string& location);
    ~Database();

    // Runs `work` in a transaction of its own, which it may commit. On SQLite a write runs on the writer's thread, with
    // those that wait beside it, and this returns once it is on the disk.
    void Run(bool isWriting, const std::function<void(Transaction&)>& work);

    // Commits a write that nothing reads, or throws a StorageError that names the database.
    void CheckWritable();

    // What the opening found that whoever runs the program should hear of, one line each, such as a damaged journal
    // whose copy was kept.
    const std::vector<std::string>& Notices() const { return notices; }

private:
    friend class Transaction;

    struct Pool {
        std::vector<std::unique_ptr<Connection>> idle;
        std::condition_variable hasIdle;
    };

    std::unique_ptr<Connection> Borrow(bool isWriting);
    void GiveBack(std::unique_ptr<Connection> connection, bool isWriting);
    Pool& PoolFor(bool isWriting);
    std::string Name() const;
    void WriteAndCommit();
    void Forget();

    const std::string location;
    const bool isPostgres;
    bool isListed = false;  // among the files that this process has open
    std::vector<std::string> notices;
    std::mutex mutex;
    Pool writers;                                // PostgreSQL's, where every connection does both
    Pool readers;                                // SQLite's
    std::unique_ptr<SharedWriter> sharedWriter;  // SQLite's
};

}  // namespace backend
