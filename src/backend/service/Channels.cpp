// The public chat channels. Lines are numbered within their channel, and members fetch those after the last they saw.

#include <algorithm>

#include "backend/service/Operation.h"

namespace backend {
namespace {

constexpr std::size_t maxLineLength = 200;
// Per channel. A client that falls further behind than this misses the lines in between.
constexpr int keptLines = 200;
constexpr int maxRepeats = 3;
constexpr UnixTime repeatWindow = 30;
constexpr UnixTime listedWhileQuiet = 60 * 60;  // a game that was closed never said goodbye

// Only channels named in the content pass, so neither members nor lines can appear under an
// invented one.
std::string Channel(const Call& call) {
    std::string channel = call.arguments.Name("channel");
    if (std::ranges::count(call.service.content.chatChannels, channel) == 0) throw Refusal::NotFound("channel");
    return channel;
}

// A channel without lines gives 0, which makes its first line number 1. Say always keeps the
// newest lines, so the maximum never falls back and numbers are not used twice.
std::int64_t LastLine(Transaction& sql, const std::string& channel) {
    return std::stoll(sql.Value("SELECT COALESCE(MAX(number), 0) FROM chat_lines WHERE channel = :1", channel).value());
}

Answer ChatStatus(const Call& call, const Player&) {
    if (call.service.content.chatChannels.empty()) throw Refusal::NotFound("channel");
    return Answer::Empty();
}

// No host and no port: every channel is served by this service itself.
Answer ListChannels(const Call& call, const Player&) {
    Json channels = Json::array();
    // The configured id goes out as "uuid"; it is what Join and Fetch expect as "channel".
    for (const std::string& id : call.service.content.chatChannels)
        channels.push_back({{"serverHostName", ""}, {"serverPort", 0}, {"uuid", id}});
    return Answer::Success({{"channels", std::move(channels)}});
}

// An account has one row, so joining another channel moves the player there. The conflict clause
// leaves last_text and repeats alone: changing channels does not reset the count of repeated
// lines.
Answer Join(const Call& call, const Player& player) {
    const std::string channel = Channel(call);
    player.sql.Run(
        "INSERT INTO chat_members VALUES (:1, :2, '', 0, :3) "
        "ON CONFLICT (account) DO UPDATE SET channel = excluded.channel, active_at = excluded.active_at",
        player.account, channel, call.now);
    // Read after the row is written, so the player who joins counts as active too. The most
    // recently active come first.
    Json members = Json::array();
    for (const auto& [nickname] : player.sql.Query<1>(
             "SELECT COALESCE(nickname, 'GUEST') FROM chat_members JOIN accounts ON accounts.id = chat_members.account "
             "WHERE channel = :1 AND active_at > :2 ORDER BY active_at DESC LIMIT 100",
             channel, call.now - listedWhileQuiet))
        members.push_back(nickname);
    // The client can pass lastLine as its first "after" to Fetch, and then gets only what is said
    // from now on.
    return Answer::Success({{"members", std::move(members)}, {"lastLine", LastLine(player.sql, channel)}});
}

// Leaving without having joined deletes nothing and is answered alike.
Answer Leave(const Call&, const Player& player) {
    player.sql.Run("DELETE FROM chat_members WHERE account = :1", player.account);
    return Answer::Empty();
}

// The channel comes from the member's row, not from the request, so a player speaks only where
// they joined last.
Answer Say(const Call& call, const Player& player) {
    const std::string text = call.arguments.Line("text", 1, maxLineLength);
    const auto member = player.sql.Find<4>(
        "SELECT channel, last_text, repeats, active_at FROM chat_members WHERE account = :1", player.account);
    if (!member) throw Refusal::BadRequest("Join a channel first");
    const auto& [channel, lastText, repeatsSoFar, activeAt] = *member;
    // The window runs from the last accepted line or join. The same text at seconds 0, 10 and 20
    // counts 1, 2 and 3; at 25 it would be the fourth and is refused. The refusal comes before the
    // update, so active_at stays 20, and from second 50 on the text counts as 1 again.
    const bool isRepeat = text == lastText && call.now < std::stoll(activeAt) + repeatWindow;
    const int repeats = isRepeat ? std::stoi(repeatsSoFar) + 1 : 1;
    if (repeats > maxRepeats) throw Refusal(Status::TooManyRequests, "RepeatedMessage", "Do not repeat yourself");
    player.sql.Run("UPDATE chat_members SET last_text = :1, repeats = :2, active_at = :3 WHERE account = :4", text,
                   repeats, call.now, player.account);

    player.sql.Lock("chat " + channel);  // so that lines become visible in the order of their numbers
    const std::int64_t number = LastLine(player.sql, channel) + 1;
    // The name is stored with the line, so a later change of nickname leaves old lines as they
    // were.
    player.sql.Run("INSERT INTO chat_lines VALUES (:1, :2, :3, :4)", channel, number, player.ShownName(), text);
    player.sql.Run("DELETE FROM chat_lines WHERE channel = :1 AND number <= :2", channel, number - keptLines);
    return Answer::Empty();
}

// Reading does not touch active_at, so a player who only listens drops off the member list after
// an hour.
Answer Fetch(const Call& call, const Player& player) {
    Json lines = Json::array();
    // An "after" of 0 fetches every line still kept. The upper bound stays within the integers
    // that a double holds exactly.
    for (const auto& [number, nickname, text] : player.sql.Query<3>(
             "SELECT number, nickname, text FROM chat_lines WHERE channel = :1 AND number > :2 ORDER BY number",
             Channel(call), call.arguments.Number("after", 0, std::int64_t(1) << 52)))
        lines.push_back({{"number", std::stoll(number)}, {"nickname", nickname}, {"text", text}});
    return Answer::Success({{"lines", std::move(lines)}});
}

}  // namespace

// Join, Leave and Say change rows and therefore ask for Transaction::Write; a handler that starts
// to write needs it too.
std::vector<Operation> ChatOperations() {
    return {
        {"chat.status", ChatStatus},
        {"chat.channels", ListChannels},
        {"chat.join", Join, Transaction::Write},
        {"chat.leave", Leave, Transaction::Write},
        {"chat.say", Say, Transaction::Write},
        {"chat.fetch", Fetch},
    };
}

}  // namespace backend
