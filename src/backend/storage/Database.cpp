#include "backend/storage/Database.h"

#include "backend/storage/Connection.h"
#include "backend/storage/Schema.h"
#include "backend/storage/Transaction.h"

namespace backend {
namespace {

constexpr int postgresConnections = 16;
constexpr int sqliteReaders = 4;

}  // namespace

Database::Database(const std::string& location) {
    const bool isPostgres = Connection::IsPostgres(location);
    try {
        for (int i = 0; i < (isPostgres ? postgresConnections : 1); ++i)
            writers.idle.push_back(std::make_unique<Connection>(location));
        {
            Transaction sql(*this, Transaction::Write);
            // Servers that start together must not race to make the same table.
            if (isPostgres) sql.Query<1>("SELECT pg_advisory_xact_lock(1)");
            CreateSchema(sql);
            sql.Commit();
        }
        // Opened once the file is known to be sound and its tables are made.
        if (!isPostgres)
            for (int i = 0; i < sqliteReaders; ++i)
                readers.idle.push_back(std::make_unique<Connection>(location, Connection::Access::ReadOnly));
        hasReaders = !readers.idle.empty();
    } catch (const StorageError& error) {
        // An address may hold a password, so only a file is named.
        throw StorageError("cannot use the database " + (isPostgres ? "on PostgreSQL" : location) + ": " +
                           error.what());
    }
}

Database::~Database() = default;

Database::Pool& Database::PoolFor(bool isWriting) {
    return isWriting || !hasReaders ? writers : readers;
}

std::unique_ptr<Connection> Database::Borrow(bool isWriting) {
    std::unique_lock lock(mutex);
    Pool& pool = PoolFor(isWriting);
    pool.hasIdle.wait(lock, [&pool] { return !pool.idle.empty(); });
    auto connection = std::move(pool.idle.back());
    pool.idle.pop_back();
    return connection;
}

void Database::GiveBack(std::unique_ptr<Connection> connection, bool isWriting) {
    const std::lock_guard lock(mutex);
    Pool& pool = PoolFor(isWriting);
    pool.idle.push_back(std::move(connection));
    pool.hasIdle.notify_one();
}

}  // namespace backend
