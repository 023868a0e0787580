#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace backend {

class Connection;

// The database could not be opened, read or written.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The service's database, with its tables made: a SQLite file, or a PostgreSQL database that several servers share.
// It lends its connections to Transactions. SQLite gets one writing connection, so its writes run one after another,
// and a few reading ones: a read sees the last commit and need not wait for a write.
class Database {
public:
    // `location` is a file or a "postgresql://" address. A damaged file is reported by its path and left untouched.
    explicit Database(const std::string& location);
    ~Database();

private:
    friend class Transaction;

    struct Pool {
        std::vector<std::unique_ptr<Connection>> idle;
        std::condition_variable hasIdle;
    };

    std::unique_ptr<Connection> Borrow(bool isWriting);
    void GiveBack(std::unique_ptr<Connection> connection, bool isWriting);
    Pool& PoolFor(bool isWriting);

    std::mutex mutex;
    Pool writers;
    Pool readers;  // empty on PostgreSQL, where every connection does both
    bool hasReaders = false;
};

}  // namespace backend
