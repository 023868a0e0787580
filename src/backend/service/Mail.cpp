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

void Claim(const Player& player, const std::string& kind, const std::string& id) {
    if (player.sql.Run("INSERT INTO claims VALUES (:1, :2, :3) ON CONFLICT DO NOTHING", player.account, kind, id) == 0)
        throw Refusal(Status::Conflict, "Claimed", "This " + kind + " was already claimed");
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
    Claim(player, "post", id);
    return Answer::Success(Goods((*goods)[0], (*goods)[1]));
}

Answer RedeemCoupon(const Call& call, const Player& player) {
    const auto coupon =
        player.sql.Find<2>("SELECT code, credits FROM coupons WHERE code = UPPER(:1) AND expires_at > :2",
                           call.arguments.Name("code"), call.now);
    if (!coupon) throw Refusal::NotFound("coupon");
    const auto& [code, credits] = *coupon;
    Claim(player, "coupon", code);
    return Answer::Success({{"itemsCount", std::stoll(credits)}});
}

}  // namespace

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
