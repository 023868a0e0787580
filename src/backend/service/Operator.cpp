/*
 * Carries out the commands of the people who run the service: sending posts, creating coupons,
 * blocking players and setting the latest version. Each command opens one write transaction and
 * commits it last, so a refusal on the way changes nothing. Where a command names a player,
 * FindAccount turns the code or nickname into an account inside that same transaction.
 */
#include "backend/service/Operator.h"

#include <regex>

#include "backend/service/Operation.h"
#include "backend/service/Unicode.h"

namespace backend {
namespace {

constexpr std::size_t maxTitle = 80;
constexpr std::size_t maxContent = 2000;

// A word that is one player's code and another's nickname names nobody: the command must not strike the wrong one.
std::string FindAccount(Transaction& sql, const std::string& player) {
    CheckText("The player", player, 1, maxTitle);
    // Codes must match exactly and skip closed accounts; nicknames are compared in their folded
    // form.
    const auto byCode = sql.Value("SELECT id FROM accounts WHERE id = :1 AND state <> 'closed'", player);
    const auto byNickname = sql.Value("SELECT id FROM accounts WHERE nickname_key = :1", Unicode::Folded(player));
    if (byCode && byNickname && byCode != byNickname)
        throw Refusal(Status::Conflict, "Ambiguous", player + " is an account code and another player's nickname");
    if (!byCode && !byNickname) throw Refusal::NotFound("player: " + player);
    return byCode ? *byCode : *byNickname;
}

}  // namespace

void Operator::SendPost(Post post) {
    CheckText("The title", post.title, 1, maxTitle);
    CheckText("The content", post.content, 0, maxContent);
    if (post.item <= 0 || post.quantity <= 0 || post.days <= 0)
        throw Refusal::BadRequest("The item, its quantity and the days must be above 0");
    Transaction sql(service.database, Transaction::Write);
    // An empty recipient is kept as it is, since ListPosts shows such posts to everybody.
    if (!post.recipient.empty()) post.recipient = FindAccount(sql, post.recipient);
    AddPost(sql, service.Now(), post);
    sql.Commit();
}

void Operator::CreateCoupon(const std::string& code, int credits, int days) {
    CheckName("The code", code);
    if (credits <= 0 || days <= 0) throw Refusal::BadRequest("The credits and the days must be above 0");
    Transaction sql(service.database, Transaction::Write);
    // Stored in upper case, the form RedeemCoupon searches for, so "spring" and "SPRING" are the
    // same coupon.
    if (sql.Run("INSERT INTO coupons VALUES (UPPER(:1), :2, :3) ON CONFLICT DO NOTHING", code, credits,
                service.Now() + days * secondsPerDay) == 0)
        throw Refusal(Status::Conflict, "Duplicate", "The coupon " + code + " already exists");
    sql.Commit();
}

void Operator::SetBlocked(const std::string& player, bool isBlocked) {
    Transaction sql(service.database, Transaction::Write);
    const std::string account = FindAccount(sql, player);
    sql.Run("UPDATE accounts SET state = :1 WHERE id = :2", isBlocked ? "blocked" : "open", account);
    // Unblocking does not bring the scores back.
    if (isBlocked) sql.Run("DELETE FROM scores WHERE account = :1", account);
    sql.Commit();
}

void Operator::SetLatestVersion(const std::string& version) {
    if (!std::regex_match(version, std::regex(R"(\d{1,3}\.\d{1,3}(\.\d{1,6})?)")))
        throw Refusal::BadRequest("A version looks like 1.2 or 1.2.3");
    Transaction sql(service.database, Transaction::Write);
    sql.Run("INSERT INTO settings VALUES ('latestVersion', :1) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
            version);
    sql.Commit();
}

}  // namespace backend
