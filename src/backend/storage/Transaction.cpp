#include "backend/storage/Transaction.h"

namespace backend {
namespace {

// The part of the shared transaction that is this one's.
constexpr char savepoint[] = "SAVEPOINT request";
constexpr char releaseSavepoint[] = "RELEASE request";
constexpr char undoSavepoint[] = "ROLLBACK TO request";

}  // namespace

Transaction::Transaction(Database& database, Mode mode) : database(database), mode(mode) {
    if (mode == Write && database.sharedWriter) {
        turn.emplace(database.sharedWriter->Take());
        connection = &turn->connection;
        try {
            connection->Execute(savepoint, {}, 0);
        } catch (const StorageError& error) {
            database.sharedWriter->Leave(*turn, error.what(), false);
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
    if (!turn) {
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
    isCommitted = true;  // the turn ends here either way
    failure = database.sharedWriter->Leave(*turn, failure, true);
    if (!failure.empty()) throw StorageError(failure);
}

void Transaction::Lock(const std::string& name) {
    Run("INSERT INTO locks (name) VALUES (:1) ON CONFLICT (name) DO UPDATE SET name = excluded.name", name);
}

void Transaction::Release() {
    if (turn) {
        if (isCommitted) return;
        std::string breakage;
        try {
            connection->Execute(undoSavepoint, {}, 0);
            connection->Execute(releaseSavepoint, {}, 0);
        } catch (const StorageError& error) {
            breakage = error.what();
        }
        database.sharedWriter->Leave(*turn, breakage, false);
        return;
    }
    if (!isCommitted) connection->Rollback();
    database.GiveBack(std::move(borrowed), mode == Write);
}

}  // namespace backend
