#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <optional>

#include "backend/storage/Connection.h"
#include "backend/storage/Database.h"
#include "backend/storage/SharedWriter.h"

namespace backend {

// All or nothing: whatever it did is undone unless Commit is reached. Statements name their values :1, :2 ..., each
// once and in order, and must mean the same to SQLite and PostgreSQL.
//
//     for (const auto& [id, nickname] : sql.Query<2>("SELECT id, nickname FROM accounts WHERE state = :1", "open"))
class Transaction {
public:
    enum Mode { Read, Write };

    template <std::size_t ColumnCount>
    using Record = std::array<std::string, ColumnCount>;

    Transaction(Database& database, Mode mode);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    // Once this returns, the changes survive a crash or a power cut. On SQLite they may be committed together with
    // those of other transactions; when that fails, this throws a StorageError, and none of them was saved.
    void Commit();

    // Answers how many rows the statement changed.
    long long Run(const std::string& sql, const auto&... values) {
        return connection->Execute(sql, {AsText(values)...}, 0).changedRows;
    }

    template <std::size_t ColumnCount>
    std::vector<Record<ColumnCount>> Query(const std::string& sql, const auto&... values) {
        auto cells = connection->Execute(sql, {AsText(values)...}, ColumnCount).cells;
        std::vector<Record<ColumnCount>> records(cells.size() / ColumnCount);
        for (std::size_t i = 0; i < cells.size(); ++i) records[i / ColumnCount][i % ColumnCount] = std::move(cells[i]);
        return records;
    }

    template <std::size_t ColumnCount>
    std::optional<Record<ColumnCount>> Find(const std::string& sql, const auto&... values) {
        auto records = Query<ColumnCount>(sql, values...);
        if (records.empty()) return std::nullopt;
        return std::move(records.front());
    }

    std::optional<std::string> Value(const std::string& sql, const auto&... values) {
        const auto record = Find<1>(sql, values...);
        if (!record) return std::nullopt;
        return record->front();
    }

    // Makes every other transaction that takes the lock of this name wait until this one ends.
    void Lock(const std::string& name);

private:
    static std::string AsText(const std::string& text) { return text; }
    static std::string AsText(std::integral auto number) { return std::to_string(number); }

    void Release();
    bool IsShared() const;
    // Ends this one's part of the shared transaction; answers why it failed, when it waited to hear.
    std::string EndShare(const std::string& breakage, bool waitsForCommit);

    Database& database;
    Mode mode;
    std::unique_ptr<Connection> borrowed;    // from a pool
    std::optional<SharedWriter::Turn> turn;  // or SQLite's one writer, lent to this thread
    bool isOnWriter = false;                 // or on the writer's own thread
    Connection* connection;
    bool isCommitted = false;
};

}  // namespace backend
