/*
 * Gives a request its all-or-nothing scope in one of two ways. With a shared writer, a write
 * becomes a savepoint inside the transaction that SharedWriter has open, reached through a turn or
 * directly on the writer's thread; otherwise a borrowed connection gets a whole transaction. The
 * destructor goes by isCommitted to tell whether anything is left to undo.
 */
#include "backend/storage/Transaction.h"

namespace backend {
namespace {

// The part of the shared transaction that is this one's.
constexpr char savepoint[] = "SAVEPOINT request";
// A write inside a write reuses the name; SQLite picks the innermost savepoint that bears it.
constexpr char releaseSavepoint[] = "RELEASE request";
constexpr char undoSavepoint[] = "ROLLBACK TO request";

}  // namespace

Transaction::Transaction(Database& database, Mode mode) : database(database), mode(mode) {
    if (mode == Write && database.sharedWriter) {
        SharedWriter& writer = *database.sharedWriter;
        if (writer.IsOwnThread()) {
            isOnWriter = true;
            connection = &writer.OwnConnection();
        } else {
            turn.emplace(writer.Take());
            connection = &turn->connection;
        }
        try {
            connection->Execute(savepoint, {}, 0);
        } catch (const StorageError& error) {
            isCommitted = true;  // nothing of it is left to undo
            // The destructor does not run after a throwing constructor, and the writer waits until
            // the turn is left.
            EndShare(error.what(), false);
            throw;
        }
        return;
    }
    borrowed = database.Borrow(mode == Write);
    connection = borrowed.get();
    try {
        connection->Begin(mode == Write);
    } catch (...) {
        Release();
        throw;
    }
}

Transaction::~Transaction() {
    Release();
}

void Transaction::Commit() {
    if (!IsShared()) {
        connection->Commit();
        isCommitted = true;
        return;
    }
    std::string failure;
    try {
        connection->Execute(releaseSavepoint, {}, 0);
    } catch (const StorageError& error) {
        failure = error.what();
    }
    isCommitted = true;  // its share ends here either way
    // On the writer's thread this returns before the commit, whose failure then reaches the caller
    // of SharedWriter::Run.
    failure = EndShare(failure, true);
    if (!failure.empty()) throw StorageError(failure);
}

void Transaction::Lock(const std::string& name) {
    // The update keeps the value but locks an existing row, which DO NOTHING would not do on
    // PostgreSQL.
    Run("INSERT INTO locks (name) VALUES (:1) ON CONFLICT (name) DO UPDATE SET name = excluded.name", name);
}

bool Transaction::IsShared() const {
    return isOnWriter || turn;
}

std::string Transaction::EndShare(const std::string& breakage, bool waitsForCommit) {
    SharedWriter& writer = *database.sharedWriter;
    if (turn) return writer.Leave(*turn, breakage, waitsForCommit);
    // On the writer's own thread, whoever asked for the work hears of the commit.
    if (!breakage.empty()) writer.Break(breakage);
    return breakage;
}

void Transaction::Release() {
    if (IsShared()) {
        if (isCommitted) return;
        std::string breakage;
        try {
            connection->Execute(undoSavepoint, {}, 0);
            // ROLLBACK TO undoes the changes but leaves the savepoint standing, so it is released
            // as well.
            connection->Execute(releaseSavepoint, {}, 0);
        } catch (const StorageError& error) {
            breakage = error.what();
        }
        EndShare(breakage, false);
        return;
    }
    if (!isCommitted) connection->Rollback();
    database.GiveBack(std::move(borrowed), mode == Write);
}

}  // namespace backend
