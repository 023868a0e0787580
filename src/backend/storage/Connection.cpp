/*
 * Runs SQL on SQLite or PostgreSQL through SOCI. Execute looks a statement up by its text,
 * prepares it on first use, moves the values into its buffers and runs it; Begin, Commit and
 * Rollback go through it too. A failed rollback drops the session with its statements, and the
 * next Begin opens a new one.
 */
#include "backend/storage/Connection.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <algorithm>

#include "backend/storage/Database.h"

namespace backend {

// A statement with the buffers that it is bound to for its whole life.
struct Connection::Prepared {
    // SOCI keeps references to the buffers, so the vectors get their final size before the
    // exchanges and must not be resized later.
    Prepared(soci::session& session, const std::string& sql, std::size_t valueCount, std::size_t columnCount)
        : values(valueCount), columns(columnCount), states(columnCount), statement(session) {
        for (std::string& value : values) statement.exchange(soci::use(value));
        for (std::size_t i = 0; i < columnCount; ++i) statement.exchange(soci::into(columns[i], states[i]));
        statement.alloc();
        statement.prepare(sql);
        statement.define_and_bind();
    }

    // Cells lie flat: with 2 columns, the second cell of the third row is cells[5]. For a
    // statement with columns, changedRows stays 0.
    Result Run() {
        Result result;
        for (bool hasRow = statement.execute(true); hasRow && !columns.empty(); hasRow = statement.fetch())
            for (std::size_t i = 0; i < columns.size(); ++i)
                result.cells.push_back(states[i] == soci::i_ok ? columns[i] : "");
        if (columns.empty()) result.changedRows = statement.get_affected_rows();
        return result;
    }

    std::vector<std::string> values;
    std::vector<std::string> columns;
    std::vector<soci::indicator> states;
    // Declared last, so that it is destroyed before the buffers that it refers to.
    soci::statement statement;
};

Connection::Connection(std::string location, Access access) : location(std::move(location)), access(access) {
    Open();
}

Connection::~Connection() = default;

bool Connection::IsPostgres(const std::string& location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

void Connection::Open() try {
    if (IsPostgres(location)) {
        session = std::make_unique<soci::session>(*soci::factory_postgresql(), location);
        *session << "SET client_min_messages TO warning";
    } else {
        // SQLite waits up to 5 seconds for another connection's lock before it fails.
        session = std::make_unique<soci::session>(*soci::factory_sqlite3(), "db=\"" + location + "\" timeout=5");
        ConfigureSqlite();
    }
} catch (const soci::soci_error& error) {
    session.reset();
    throw StorageError(error.get_error_message());
}

void Connection::ConfigureSqlite() {
    if (access == Access::ReadOnly) {
        *session << "PRAGMA query_only = ON";
        return;
    }
    std::string mode;
    *session << "PRAGMA journal_mode = WAL", soci::into(mode);
    *session << "PRAGMA synchronous = FULL";
}

void Connection::Begin(bool isWriting) {
    if (!session) Open();
    // An operator's command may use the same file: take SQLite's write lock at once rather than fail half-way.
    // A reading transaction refuses to write on either database.
    if (IsPostgres(location))
        Execute(isWriting ? "BEGIN" : "BEGIN READ ONLY", {}, 0);
    else
        Execute(isWriting ? "BEGIN IMMEDIATE" : "BEGIN", {}, 0);
}

void Connection::Commit() {
    Execute("COMMIT", {}, 0);
}

void Connection::Rollback() noexcept {
    if (!session) return;
    try {
        Execute("ROLLBACK", {}, 0);
    } catch (const StorageError&) {
        // Statements refer to the session, so they must go before it. Closing the session also
        // ends its transaction.
        statements.clear();
        session.reset();
    }
}

// Calls with the same `sql` must pass the same number of values and columns, since the first call
// sizes the buffers. It needs an open session, so after a failed Rollback, Begin must come first.
Connection::Result Connection::Execute(const std::string& sql, std::vector<std::string> values,
                                       std::size_t columnCount) {
    try {
        auto& prepared = statements[sql];
        if (!prepared) prepared = std::make_unique<Prepared>(*session, sql, values.size(), columnCount);
        std::ranges::move(values, prepared->values.begin());
        return prepared->Run();
    } catch (const soci::soci_error& error) {
        // This also removes the empty entry that the lookup leaves behind when preparing fails.
        statements.erase(sql);
        throw StorageError(error.get_error_message());  // what() would add the bound values
    }
}

}  // namespace backend
