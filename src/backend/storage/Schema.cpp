#include "backend/storage/Schema.h"

#include <string>

#include "backend/storage/Connection.h"

namespace backend {
namespace {

// Times are seconds since 1970, UTC.
constexpr const char* statements[] = {
    "CREATE TABLE IF NOT EXISTS locks (name TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)",

    // state: 'open', 'blocked' by an operator, or 'closed' by its player.
    R"(CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, nickname TEXT UNIQUE, state TEXT NOT NULL, note TEXT NOT NULL, push_token TEXT,
        created_at BIGINT NOT NULL))",
    // The ways into an account: provider 'guest', 'social' or 'games'. A provider's identity has no account until a
    // guest is linked to it.
    R"(CREATE TABLE IF NOT EXISTS identities (
        provider TEXT NOT NULL, name TEXT NOT NULL, password_hash TEXT NOT NULL, account TEXT,
        token_hash TEXT UNIQUE, token_expires_at BIGINT,
        failures BIGINT NOT NULL DEFAULT 0, retry_at BIGINT NOT NULL DEFAULT 0, PRIMARY KEY (provider, name)))",
    "CREATE INDEX IF NOT EXISTS identities_by_account ON identities (account)",
    // One login per account: two devices must not write whole rows over each other.
    R"(CREATE TABLE IF NOT EXISTS logins (
        account TEXT PRIMARY KEY, access_hash TEXT NOT NULL UNIQUE, access_expires_at BIGINT NOT NULL,
        refresh_hash TEXT NOT NULL UNIQUE, refresh_expires_at BIGINT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS logs (
        account TEXT NOT NULL, type TEXT NOT NULL, columns TEXT NOT NULL, created_at BIGINT NOT NULL))",

    // As first made; the migrations below add column_sequences, so that old and new databases end up alike.
    R"(CREATE TABLE IF NOT EXISTS player_rows (
        account TEXT NOT NULL, name TEXT NOT NULL, row_key TEXT NOT NULL, columns TEXT NOT NULL,
        created_at BIGINT NOT NULL, updated_at BIGINT NOT NULL, PRIMARY KEY (account, name)))",

    // Holds a week's scores until its rewards are posted.
    R"(CREATE TABLE IF NOT EXISTS scores (
        week BIGINT NOT NULL, ranking TEXT NOT NULL, account TEXT NOT NULL, score BIGINT NOT NULL,
        reached_at BIGINT NOT NULL, PRIMARY KEY (week, ranking, account)))",
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (week, ranking, score DESC, reached_at, account)",

    // recipient: an account, or '' for everybody.
    R"(CREATE TABLE IF NOT EXISTS posts (
        id TEXT PRIMARY KEY, mailbox TEXT NOT NULL, recipient TEXT NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL,
        item BIGINT NOT NULL, quantity BIGINT NOT NULL, final_rank BIGINT NOT NULL, created_at BIGINT NOT NULL,
        expires_at BIGINT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS posts_by_recipient ON posts (recipient, expires_at)",
    "CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY, credits BIGINT NOT NULL, expires_at BIGINT NOT NULL)",
    // kind: 'post' or 'coupon'.
    R"(CREATE TABLE IF NOT EXISTS claims (
        account TEXT NOT NULL, kind TEXT NOT NULL, id TEXT NOT NULL, PRIMARY KEY (account, kind, id)))",

    R"(CREATE TABLE IF NOT EXISTS chat_members (
        account TEXT PRIMARY KEY, channel TEXT NOT NULL, last_text TEXT NOT NULL, repeats BIGINT NOT NULL,
        active_at BIGINT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS chat_lines (
        channel TEXT NOT NULL, number BIGINT NOT NULL, nickname TEXT NOT NULL, text TEXT NOT NULL,
        PRIMARY KEY (channel, number)))",
};

// Each step brings a database of the version before it up to date, in place, keeping what it holds.
constexpr const char* migrations[] = {
    // For each column of a row, the number of the client's write that last set it (see MergeIntoRow).
    "ALTER TABLE player_rows ADD COLUMN column_sequences TEXT NOT NULL DEFAULT '{}'",
    // Nicknames are compared by their folded form (see SetNickname). Those of older databases get their lower case,
    // the one folding that both databases can do; of two that differ only in case, the first keeps its key.
    "ALTER TABLE accounts ADD COLUMN nickname_key TEXT",
    R"(UPDATE accounts SET nickname_key = LOWER(nickname) WHERE nickname IS NOT NULL AND id =
        (SELECT MIN(other.id) FROM accounts other WHERE LOWER(other.nickname) = LOWER(accounts.nickname)))",
    "CREATE UNIQUE INDEX accounts_by_nickname_key ON accounts (nickname_key)",
    // Each account's log records by number, so that only its newest are kept.
    "ALTER TABLE logs ADD COLUMN number BIGINT NOT NULL DEFAULT 0",
    "CREATE INDEX logs_by_account ON logs (account, number)",
    // The ticket of the save that made a claim, by which the same save sent again is known.
    "ALTER TABLE claims ADD COLUMN ticket TEXT NOT NULL DEFAULT ''",
};

}  // namespace

// The version of a database is the number of migrations that it has had.
void CreateSchema(Connection& connection) {
    for (const char* statement : statements) connection.Execute(statement, {}, 0);
    const auto stored = connection.Execute("SELECT value FROM settings WHERE name = 'schemaVersion'", {}, 1).cells;
    const int version = stored.empty() ? 0 : std::stoi(stored.front());
    const int latest = static_cast<int>(std::ssize(migrations));
    if (version >= latest) return;
    for (int step = version; step < latest; ++step) connection.Execute(migrations[step], {}, 0);
    connection.Execute(
        "INSERT INTO settings VALUES ('schemaVersion', :1) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
        {std::to_string(latest)}, 0);
}

bool HasServiceTables(Connection& sqlite) {
    const auto count = sqlite.Execute(
        "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('accounts', 'player_rows', 'settings')",
        {}, 1);
    return count.cells == std::vector<std::string>{"3"};
}

}  // namespace backend
