// The service's own facts, and what a player can do with their account.

#include <algorithm>

#include "backend/service/Operation.h"

namespace backend {
namespace {

constexpr std::size_t maxNickname = 20;
constexpr std::size_t maxReason = 100;
constexpr std::size_t maxLogBytes = 8192;

// The game would read the first three as results; the others are how nameless players and notices are shown.
constexpr std::string_view reservedNicknames[] = {"!err", "!err_dup", "-1", "GUEST", "SYSTEM"};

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
    player.sql.Run("UPDATE accounts SET state = 'closed', nickname = NULL, push_token = NULL, note = :1 WHERE id = :2",
                   call.arguments.Text("reason", 0, maxReason), player.account);
    player.sql.Run("DELETE FROM scores WHERE account = :1", player.account);
    return LogOut(call, player);
}

Answer UserInfo(const Call&, const Player& player) {
    Json row = {{"inDate", player.account}};
    if (!player.nickname.empty()) row["nickname"] = player.nickname;
    return Answer::Success({{"row", std::move(row)}});
}

Answer SetNickname(const Call& call, const Player& player) {
    const std::string nickname = call.arguments.Text("nickname", 1, maxNickname);
    if (nickname.front() == ' ' || nickname.back() == ' ' || nickname.find_first_of("\r\n") != std::string::npos)
        throw Refusal::BadRequest("A nickname is one line without blanks at its ends");
    player.sql.Lock("nicknames");
    if (std::ranges::count(reservedNicknames, nickname) > 0 ||
        player.sql.Value("SELECT id FROM accounts WHERE nickname = :1 AND id <> :2", nickname, player.account))
        throw Refusal(Status::Conflict, "Duplicate", "That nickname is taken");
    player.sql.Run("UPDATE accounts SET nickname = :1 WHERE id = :2", nickname, player.account);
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
    player.sql.Run("INSERT INTO logs VALUES (:1, :2, :3, :4)", player.account, call.arguments.Name("type"), columns,
                   call.now);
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
