#include "backend/storage/Database.h"

#include "backend/storage/Connection.h"
#include "backend/storage/Schema.h"
#include "backend/storage/Transaction.h"

namespace backend {
namespace {

constexpr int postgresConnections = 16;

}  // namespace

Database::Database(const std::string& location) {
    const bool isPostgres = Connection::IsPostgres(location);
    try {
        for (int i = 0; i < (isPostgres ? postgresConnections : 1); ++i)
            idle.push_back(std::make_unique<Connection>(location));
        Transaction sql(*this, Transaction::Write);
        // Servers that start together must not race to make the same table.
        if (isPostgres) sql.Query<1>("SELECT pg_advisory_xact_lock(1)");
        CreateSchema(sql);
        sql.Commit();
    } catch (const StorageError& error) {
        // An address may hold a password, so only a file is named.
        throw StorageError("cannot use the database " + (isPostgres ? "on PostgreSQL" : location) + ": " +
                           error.what());
    }
}

Database::~Database() = default;

std::unique_ptr<Connection> Database::Borrow() {
    std::unique_lock lock(mutex);
    hasIdle.wait(lock, [this] { return !idle.empty(); });
    auto connection = std::move(idle.back());
    idle.pop_back();
    return connection;
}

void Database::GiveBack(std::unique_ptr<Connection> connection) {
    const std::lock_guard lock(mutex);
    idle.push_back(std::move(connection));
    hasIdle.notify_one();
}

}  // namespace backend
