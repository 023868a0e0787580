#include "backend/storage/Transaction.h"

namespace backend {

Transaction::Transaction(Database& database, Mode mode)
    : database(database), mode(mode), connection(database.Borrow(mode == Write)) {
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
    connection->Commit();
    isCommitted = true;
}

void Transaction::Lock(const std::string& name) {
    Run("INSERT INTO locks (name) VALUES (:1) ON CONFLICT (name) DO UPDATE SET name = excluded.name", name);
}

void Transaction::Release() {
    if (!isCommitted) connection->Rollback();
    database.GiveBack(std::move(connection), mode == Write);
}

}  // namespace backend
