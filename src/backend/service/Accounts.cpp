// The service's own facts, and what a player can do with their account.

#include <algorithm>
#include <regex>

#include "backend/service/Operation.h"
#include "backend/service/Unicode.h"

namespace backend {
namespace {

constexpr std::size_t maxNickname = 20;
constexpr std::size_t maxReason = 100;
constexpr std::size_t maxLogBytes = 8192;
// The newest of each account's log records that are kept, so that nobody can fill the disk.
constexpr int keptLogs = 200;

// The game would read the first three as results; the others are how nameless players and notices are shown.
constexpr std::string_view reservedNicknames[] = {"!err", "!err_dup", "-1", "GUEST", "SYSTEM"};

// Operators name players by their account codes or their nicknames, so a nickname must not look like a code.
bool IsReserved(const std::string& folded) {
    static const std::regex accountCode("[0-9a-z]{4}(-[0-9a-z]{4}){3}");
    return std::ranges::any_of(reservedNicknames,
                               [&](std::string_view name) { return Unicode::Folded(name) == folded; }) ||
           std::regex_match(folded, accountCode);
}

Answer Ping(const Call& call) {
    Transaction sql(call.service.database, Transaction::Read);
    sql.Value("SELECT 1");
    return Answer::Empty();
}

Answer LatestVersion(const Call& call) {
    Transaction sql(call.service.database, Transaction::Read);
    const auto version = sql.Value("SELECT value FROM settings WHERE name = 'latestVersion'");
    return Answer::Success({{"version", version.value_or(call.service.content.latestVersion)}});
}

Answer ServerTime(const Call& call) {
    return Answer::Success({{"utcTime", TimeText(call.now)}});
}

Answer LogOut(const Call&, const Player& player) {
    player.sql.Run("DELETE FROM logins WHERE account = :1", player.account);
    return Answer::Empty();
}

// The rows stay, so that an operator can still help a player who regrets it.
Answer SignOut(const Call& call, const Player& player) {
    player.sql.Run(
        "UPDATE accounts SET state = 'closed', nickname = NULL, nickname_key = NULL, push_token = NULL, note = :1 "
        "WHERE id = :2",
        call.arguments.Text("reason", 0, maxReason), player.account);
    player.sql.Run("DELETE FROM scores WHERE account = :1", player.account);
    return LogOut(call, player);
}

Answer UserInfo(const Call&, const Player& player) {
    Json row = {{"inDate", player.account}};
    if (!player.nickname.empty()) row["nickname"] = player.nickname;
    return Answer::Success({{"row", std::move(row)}});
}

// Two nicknames that read alike are one: the key is the folded form.
Answer SetNickname(const Call& call, const Player& player) {
    const std::string nickname = call.arguments.Line("nickname", 1, maxNickname);
    if (nickname.front() == ' ' || nickname.back() == ' ')
        throw Refusal::BadRequest("A nickname has no blanks at its ends");
    const std::string key = Unicode::Folded(nickname);
    player.sql.Lock("nicknames");
    if (IsReserved(key) ||
        player.sql.Value("SELECT id FROM accounts WHERE nickname_key = :1 AND id <> :2", key, player.account))
        throw Refusal(Status::Conflict, "Duplicate", "That nickname is taken");
    player.sql.Run("UPDATE accounts SET nickname = :1, nickname_key = :2 WHERE id = :3", nickname, key, player.account);
    return Answer::Empty();
}

Answer SetPushToken(const Call& call, const Player& player) {
    player.sql.Run("UPDATE accounts SET push_token = :1 WHERE id = :2", call.arguments.Name("pushToken"),
                   player.account);
    return Answer::Empty();
}

Answer DeletePushToken(const Call&, const Player& player) {
    player.sql.Run("UPDATE accounts SET push_token = NULL WHERE id = :1", player.account);
    return Answer::Empty();
}

Answer InsertLog(const Call& call, const Player& player) {
    const std::string columns = call.arguments.Columns("columns").dump();
    if (columns.size() > maxLogBytes) throw Refusal::BadRequest("The log record is too large");
    // The account's writes run one at a time, so the numbers are its own.
    const std::int64_t number =
        std::stoll(
            player.sql.Value("SELECT COALESCE(MAX(number), 0) FROM logs WHERE account = :1", player.account).value()) +
        1;
    player.sql.Run("INSERT INTO logs (account, type, columns, created_at, number) VALUES (:1, :2, :3, :4, :5)",
                   player.account, call.arguments.Name("type"), columns, call.now, number);
    player.sql.Run("DELETE FROM logs WHERE account = :1 AND number <= :2", player.account, number - keptLogs);
    return Answer::Empty();
}

}  // namespace

std::vector<Operation> AccountOperations() {
    return {
        {"service.ping", Ping},
        {"service.version", LatestVersion},
        {"service.time", ServerTime},
        {"account.info", UserInfo},
        {"account.logOut", LogOut, Transaction::Write},
        {"account.signOut", SignOut, Transaction::Write},
        {"account.nickname", SetNickname, Transaction::Write},
        {"account.setPush", SetPushToken, Transaction::Write},
        {"account.deletePush", DeletePushToken, Transaction::Write},
        {"account.log", InsertLog, Transaction::Write},
    };
}

}  // namespace backend
