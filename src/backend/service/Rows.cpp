// Each player's one row in each table.

#include "backend/service/Operation.h"
#include "backend/service/Secrets.h"

namespace backend {
namespace {

constexpr std::size_t maxTransactionRows = 5;
constexpr std::size_t maxRowBytes = 128 * 1024;

struct StoredRow {
    std::string key;
    Json columns;
    UnixTime createdAt = 0;
    UnixTime updatedAt = 0;
};

std::string Table(const Call& call, const Arguments& address) {
    std::string table = address.Name("table");
    if (!call.service.content.tables.contains(table)) throw Refusal::NotFound("table");
    return table;
}

std::optional<StoredRow> FindRow(const Player& player, const std::string& table) {
    const auto found = player.sql.Find<4>(
        "SELECT row_key, columns, created_at, updated_at FROM player_rows WHERE account = :1 AND name = :2",
        player.account, table);
    if (!found) return std::nullopt;
    const auto& [key, columns, createdAt, updatedAt] = *found;
    return StoredRow{key, Json::parse(columns), std::stoll(createdAt), std::stoll(updatedAt)};
}

// Another player's key looks exactly like one that does not exist.
StoredRow RowAt(const Call& call, const Player& player, const Arguments& address) {
    auto row = FindRow(player, Table(call, address));
    if (!row || row->key != address.Name("rowKey")) throw Refusal::NotFound("row");
    return std::move(*row);
}

Json WithServiceColumns(StoredRow row, const Player& player) {
    row.columns["client_date"] = TaggedText(TimeText(row.createdAt));
    row.columns["inDate"] = TaggedText(row.key);
    row.columns["updatedAt"] = TaggedText(TimeText(row.updatedAt));
    if (!player.nickname.empty()) row.columns["nickname"] = TaggedText(player.nickname);
    return std::move(row.columns);
}

std::string StoredText(const Json& columns) {
    for (const char* name : {"client_date", "inDate", "updatedAt", "nickname"})
        if (columns.contains(name)) throw Refusal::BadRequest(std::string(name) + " is the service's own column");
    std::string text = columns.dump();
    if (text.size() > maxRowBytes) throw Refusal::BadRequest("The row is too large");
    return text;
}

Answer Read(const Call& call, const Player& player) {
    Json rows = Json::array();
    if (auto row = FindRow(player, Table(call, call.arguments)))
        rows.push_back(WithServiceColumns(std::move(*row), player));
    return Answer::Success({{"rows", std::move(rows)}});
}

Answer Insert(const Call& call, const Player& player) {
    const std::string key = Secrets::NewKey();
    if (player.sql.Run("INSERT INTO player_rows VALUES (:1, :2, :3, :4, :5, :6) ON CONFLICT DO NOTHING", player.account,
                       Table(call, call.arguments), key, StoredText(call.arguments.Columns("columns")), call.now,
                       call.now) == 0)
        throw Refusal(Status::Conflict, "Duplicate", "The player already has a row in this table");
    return Answer::Success({{"inDate", key}});
}

Answer Update(const Call& call, const Player& player) {
    MergeIntoRow(call, player, call.arguments, call.arguments.Columns("columns"));
    return Answer::Empty();
}

Answer Delete(const Call& call, const Player& player) {
    if (player.sql.Run("DELETE FROM player_rows WHERE account = :1 AND name = :2 AND row_key = :3", player.account,
                       Table(call, call.arguments), call.arguments.Name("rowKey")) == 0)
        throw Refusal::NotFound("row");
    return Answer::Empty();
}

Answer ReadTogether(const Call& call, const Player& player) {
    Json rows = Json::array();
    for (const Arguments& address : call.arguments.List("rows", maxTransactionRows))
        rows.push_back(WithServiceColumns(RowAt(call, player, address), player));
    return Answer::Success({{"rows", std::move(rows)}});
}

Answer WriteTogether(const Call& call, const Player& player) {
    for (const Arguments& update : call.arguments.List("rows", maxTransactionRows))
        MergeIntoRow(call, player, update, update.Columns("columns"));
    return Answer::Empty();
}

}  // namespace

void MergeIntoRow(const Call& call, const Player& player, const Arguments& address, const Json& columns) {
    StoredRow row = RowAt(call, player, address);
    row.columns.update(columns);
    player.sql.Run("UPDATE player_rows SET columns = :1, updated_at = :2 WHERE account = :3 AND name = :4",
                   StoredText(row.columns), call.now, player.account, Table(call, address));
}

std::vector<Operation> RowOperations() {
    return {
        {"row.read", Read},
        {"row.insert", Insert, Transaction::Write},
        {"row.update", Update, Transaction::Write},
        {"row.delete", Delete, Transaction::Write},
        {"transaction.read", ReadTogether},
        {"transaction.write", WriteTogether, Transaction::Write},
    };
}

}  // namespace backend
