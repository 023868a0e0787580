// Each player's one row in each table.

#include <charconv>
#include <iterator>
#include <limits>
#include <set>

#include "backend/service/Operation.h"
#include "backend/service/Secrets.h"

namespace backend {
namespace {

constexpr std::size_t maxTransactionRows = 5;
constexpr std::size_t maxRowBytes = 128 * 1024;

// For each column, the number of the write that last set it, when that write had one.
using Sequences = std::vector<std::pair<std::string, std::int64_t>>;

struct StoredRow {
    std::string key;
    Json columns;
    UnixTime createdAt = 0;
    UnixTime updatedAt = 0;
    Sequences sequences;
};

// Every save reads and writes the numbers, so they are kept as plain "NAME NUMBER" lines, which cost far less to read
// and write than a JSON object. Rows stored before that kept a JSON object, which is still read.
Sequences ReadSequences(std::string_view text) {
    Sequences sequences;
    if (text.starts_with('{')) {
        const Json stored = Json::parse(text);
        for (const auto& [name, number] : stored.items()) sequences.emplace_back(name, number.get<std::int64_t>());
        return sequences;
    }
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t space = line.find(' ');
        std::int64_t number = 0;
        if (space == std::string_view::npos ||
            std::from_chars(line.data() + space + 1, line.data() + line.size(), number).ec != std::errc{})
            continue;
        sequences.emplace_back(line.substr(0, space), number);
    }
    return sequences;
}

std::string SequencesText(const Sequences& sequences) {
    std::string text;
    for (const auto& [name, number] : sequences) fmt::format_to(std::back_inserter(text), "{} {}\n", name, number);
    return text;
}

std::int64_t& SequenceOf(Sequences& sequences, const std::string& name) {
    const auto found = std::ranges::find(sequences, name, &Sequences::value_type::first);
    return found != sequences.end() ? found->second : sequences.emplace_back(name, 0).second;
}

std::string Table(const Call& call, const Arguments& address) {
    std::string table = address.Name("table");
    if (!call.service.content.tables.contains(table)) throw Refusal::NotFound("table");
    return table;
}

std::optional<StoredRow> FindRow(const Player& player, const std::string& table) {
    const auto found = player.sql.Find<5>(
        "SELECT row_key, columns, created_at, updated_at, column_sequences FROM player_rows "
        "WHERE account = :1 AND name = :2",
        player.account, table);
    if (!found) return std::nullopt;
    const auto& [key, columns, createdAt, updatedAt, sequences] = *found;
    return StoredRow{key, Json::parse(columns), std::stoll(createdAt), std::stoll(updatedAt), ReadSequences(sequences)};
}

// The number that the client gave this write. Clients from before the numbering, and score updates, give none.
std::optional<std::int64_t> WriteSequence(const Call& call) {
    if (!call.arguments.Has(writeSequenceMember)) return std::nullopt;
    return call.arguments.Number(writeSequenceMember, 0, std::numeric_limits<std::int64_t>::max());
}

std::int64_t HighestSequence(const StoredRow& row) {
    std::int64_t highest = 0;
    for (const auto& [name, sequence] : row.sequences) highest = std::max(highest, sequence);
    return highest;
}

// Tells the client how high its next write must be numbered.
Answer ReadAnswer(Json rows, std::int64_t highestSequence) {
    return Answer::Success({{"rows", std::move(rows)}, {writeSequenceMember, highestSequence}});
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
    std::int64_t highestSequence = 0;
    if (auto row = FindRow(player, Table(call, call.arguments))) {
        highestSequence = HighestSequence(*row);
        rows.push_back(WithServiceColumns(std::move(*row), player));
    }
    return ReadAnswer(std::move(rows), highestSequence);
}

Answer Insert(const Call& call, const Player& player) {
    const std::string key = Secrets::NewKey();
    const Json& columns = call.arguments.Columns("columns");
    Sequences sequences;
    if (const auto sequence = WriteSequence(call))
        for (const auto& column : columns.items()) sequences.emplace_back(column.key(), *sequence);
    if (player.sql.Run("INSERT INTO player_rows (account, name, row_key, columns, created_at, updated_at, "
                       "column_sequences) VALUES (:1, :2, :3, :4, :5, :6, :7) ON CONFLICT DO NOTHING",
                       player.account, Table(call, call.arguments), key, StoredText(columns), call.now, call.now,
                       SequencesText(sequences)) == 0)
        throw Refusal(Status::Conflict, "Duplicate", "The player already has a row in this table");
    return Answer::Success({{"inDate", key}});
}

Answer Update(const Call& call, const Player& player) {
    MergeIntoRow(call, player, call.arguments, call.arguments.Columns("columns"));
    SettleClaims(call, player);
    return Answer::Empty();
}

Answer Delete(const Call& call, const Player& player) {
    if (player.sql.Run("DELETE FROM player_rows WHERE account = :1 AND name = :2 AND row_key = :3", player.account,
                       Table(call, call.arguments), call.arguments.Name("rowKey")) == 0)
        throw Refusal::NotFound("row");
    return Answer::Empty();
}

// Each table once: of two entries for one, which would win would depend on the numbering.
std::vector<Arguments> Entries(const Call& call) {
    std::vector<Arguments> entries = call.arguments.List("rows", maxTransactionRows);
    std::set<std::string> tables;
    for (const Arguments& entry : entries)
        if (!tables.insert(entry.Name("table")).second)
            throw Refusal::BadRequest("A transaction names each table once");
    return entries;
}

Answer ReadTogether(const Call& call, const Player& player) {
    Json rows = Json::array();
    std::int64_t highestSequence = 0;
    for (const Arguments& address : Entries(call)) {
        StoredRow row = RowAt(call, player, address);
        highestSequence = std::max(highestSequence, HighestSequence(row));
        rows.push_back(WithServiceColumns(std::move(row), player));
    }
    return ReadAnswer(std::move(rows), highestSequence);
}

Answer WriteTogether(const Call& call, const Player& player) {
    for (const Arguments& update : Entries(call)) MergeIntoRow(call, player, update, update.Columns("columns"));
    SettleClaims(call, player);
    return Answer::Empty();
}

}  // namespace

// A numbered write leaves alone each column that a write of a higher number has set: it is an old one that arrived
// late, after the one that replaced it. An unnumbered write sets every column that it names, and leaves the numbers
// as they were.
void MergeIntoRow(const Call& call, const Player& player, const Arguments& address, const Json& columns) {
    StoredRow row = RowAt(call, player, address);
    const std::optional<std::int64_t> sequence = WriteSequence(call);
    for (const auto& [name, column] : columns.items()) {
        if (!sequence) {
            row.columns[name] = column;
        } else if (std::int64_t& last = SequenceOf(row.sequences, name); *sequence > last) {
            row.columns[name] = column;
            last = *sequence;
        }
    }
    player.sql.Run(
        "UPDATE player_rows SET columns = :1, updated_at = :2, column_sequences = :3 WHERE account = :4 AND name = :5",
        StoredText(row.columns), call.now, SequencesText(row.sequences), player.account, Table(call, address));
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
