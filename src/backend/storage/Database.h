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
// It lends its connections to Transactions. SQLite gets one, so its transactions run one after another.
class Database {
public:
    // `location` is a file or a "postgresql://" address. A damaged file is reported by its path and left untouched.
    explicit Database(const std::string& location);
    ~Database();

private:
    friend class Transaction;

    std::unique_ptr<Connection> Borrow();
    void GiveBack(std::unique_ptr<Connection> connection);

    std::mutex mutex;
    std::condition_variable hasIdle;
    std::vector<std::unique_ptr<Connection>> idle;
};

}  // namespace backend
