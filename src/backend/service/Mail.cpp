// Posts and coupons: goods that each player can claim once.

#include "backend/service/Operation.h"
#include "backend/service/Post.h"
#include "backend/service/Secrets.h"

namespace backend {
namespace {

std::string Mailbox(const Call& call) {
    std::string mailbox = call.arguments.Name("mailbox");
    if (mailbox != "operators" && mailbox != "rankings") throw Refusal::NotFound("mailbox");
    return mailbox;
}

Json Goods(const std::string& item, const std::string& quantity) {
    return {{"item", {{"M", {{"key", TaggedText(item)}}}}}, {"itemCount", TaggedNumber(std::stoll(quantity))}};
}

constexpr std::size_t maxClaimsPerSave = 8;

Refusal AlreadyClaimed(const std::string& kind) {
    return {Status::Conflict, "Claimed", "This " + kind + " was already claimed"};
}

// Makes the claim final. One that was made before is refused, unless it is the same save sent again, with the same
// ticket.
void Claim(const Player& player, const std::string& kind, const std::string& id, const std::string& ticket) {
    if (player.sql.Run("INSERT INTO claims (account, kind, id, ticket) VALUES (:1, :2, :3, :4) ON CONFLICT DO NOTHING",
                       player.account, kind, id, ticket) == 0 &&
        (ticket.empty() || player.sql.Value("SELECT ticket FROM claims WHERE account = :1 AND kind = :2 AND id = :3",
                                            player.account, kind, id) != ticket))
        throw AlreadyClaimed(kind);
}

// Answers the goods. A claim that asks to be held is only made by the save that carries its goods (SettleClaims), so
// that a save that fails loses neither; a game from before then claims at once.
Answer HoldOrClaim(const Call& call, const Player& player, const std::string& kind, const std::string& id, Json goods) {
    if (!call.arguments.Flag("hold")) {
        Claim(player, kind, id, "");
        return Answer::Success(std::move(goods));
    }
    if (player.sql.Value("SELECT id FROM claims WHERE account = :1 AND kind = :2 AND id = :3", player.account, kind,
                         id))
        throw AlreadyClaimed(kind);
    goods["claim"] = {{"kind", kind}, {"id", id}, {"ticket", Secrets::NewToken()}};
    return Answer::Success(std::move(goods));
}

Answer ListPosts(const Call& call, const Player& player) {
    SettleFinishedWeeks(call, player.sql);
    Json posts = Json::array();
    for (const auto& [id, title, content, expiresAt, item, quantity, finalRank] :
         player.sql.Query<7>("SELECT id, title, content, expires_at, item, quantity, final_rank FROM posts "
                             "WHERE mailbox = :1 AND recipient IN ('', :2) AND expires_at > :3 "
                             "AND id NOT IN (SELECT id FROM claims WHERE account = :4 AND kind = 'post') ORDER BY "
                             "created_at, title, id",
                             Mailbox(call), player.account, call.now, player.account)) {
        Json post = {{"inDate", TaggedText(id)},
                     {"title", TaggedText(title)},
                     {"content", TaggedText(content)},
                     {"expirationDate", TaggedText(TimeText(std::stoll(expiresAt)).substr(0, sizeof "2020-03-16" - 1))},
                     {"rank", TaggedNumber(std::stoll(finalRank))}};
        post.update(Goods(item, quantity));
        posts.push_back(std::move(post));
    }
    return Answer::Success({{"posts", std::move(posts)}});
}

Answer ClaimPost(const Call& call, const Player& player) {
    const std::string id = call.arguments.Name("key");
    const auto goods = player.sql.Find<2>(
        "SELECT item, quantity FROM posts WHERE id = :1 AND mailbox = :2 AND recipient IN ('', :3) AND expires_at > :4",
        id, Mailbox(call), player.account, call.now);
    if (!goods) throw Refusal::NotFound("post");
    return HoldOrClaim(call, player, "post", id, Goods((*goods)[0], (*goods)[1]));
}

Answer RedeemCoupon(const Call& call, const Player& player) {
    const auto coupon =
        player.sql.Find<2>("SELECT code, credits FROM coupons WHERE code = UPPER(:1) AND expires_at > :2",
                           call.arguments.Name("code"), call.now);
    if (!coupon) throw Refusal::NotFound("coupon");
    const auto& [code, credits] = *coupon;
    return HoldOrClaim(call, player, "coupon", code, {{"itemsCount", std::stoll(credits)}});
}

}  // namespace

// The save and its claims are all or nothing. The same save sent again, after its answer was lost, carries the same
// tickets and goes through; any other save of a claimed post or coupon is refused whole. Expiry was checked when the
// goods were handed out: a save may come later.
void SettleClaims(const Call& call, const Player& player) {
    if (!call.arguments.Has("claims")) return;
    for (const Arguments& claim : call.arguments.List("claims", maxClaimsPerSave)) {
        const std::string kind = claim.Name("kind");
        const std::string id = claim.Name("id");
        const bool exists =
            kind == "post"
                ? player.sql.Value("SELECT id FROM posts WHERE id = :1 AND recipient IN ('', :2)", id, player.account)
                      .has_value()
            : kind == "coupon" ? player.sql.Value("SELECT code FROM coupons WHERE code = :1", id).has_value()
                               : false;
        if (!exists) throw Refusal::NotFound("claim");
        Claim(player, kind, id, claim.Name("ticket"));
    }
}

void AddPost(Transaction& sql, UnixTime now, const Post& post) {
    sql.Run("INSERT INTO posts VALUES (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10)", Secrets::NewKey(),
            post.finalRank > 0 ? "rankings" : "operators", post.recipient, post.title, post.content, post.item,
            post.quantity, post.finalRank, now, now + post.days * secondsPerDay);
}

std::vector<Operation> MailOperations() {
    return {
        {"post.list", ListPosts, Transaction::Write},
        {"post.claim", ClaimPost, Transaction::Write},
        {"coupon.redeem", RedeemCoupon, Transaction::Write},
    };
}

}  // namespace backend
