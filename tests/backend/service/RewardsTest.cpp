/*
 * Drives the service through test players to check weekly rankings, mailbox posts and coupons. A
 * reward is normally taken in two steps: a request answers with the goods and a claim object, and
 * a later write that carries this object uses the reward up. Until that write the same player can
 * ask for the same reward again. The tests move the clock by hand to reach the end of a week or an
 * expiry, and use races to show that a reward is paid once.
 */
#include "backend/ServiceTest.h"

namespace {

using Requests::Mailbox;

class Rewards : public ServiceTest {
protected:
    static Json Posts(TestPlayer& player, Mailbox mailbox) {
        return player.Expect(Requests::ListPosts(mailbox)).front();
    }

    // Hides the free function of the same name within the class and its tests, so calls to that
    // one need the leading ::, here as well as below.
    int SuccessesOfRace(TestPlayer& player, const Request& request) {
        return ::SuccessesOfRace([&](int) { return player.Send(request); });
    }

    // As the game claims: the goods, then a save of the player's money that carries the claim.
    static Answer ClaimAndSave(TestPlayer& player, const Request& claim, const std::string& credits = "1") {
        // A refused claim is answered as it is and nothing is saved, so in a race an attempt
        // counts as a success only if both steps went through.
        const Answer goods = player.Send(claim);
        if (!goods.IsSuccess()) return goods;
        // The row is addressed by its inDate, which is read back from the player, so a MONEY row
        // must have been inserted before.
        return player.Send(
            Requests::TransactionWrite({{{"MONEY", player.Column("MONEY", "inDate")}, Texts({{"CREDIT", credits}})}},
                                       Json::array({goods.value.at("claim")})));
    }
};

TEST_F(Rewards, ARankingKeepsEachPlayersBestScoreOfTheWeek) {
    TestPlayer named(transport), guest(transport), late(transport);
    named.Expect(Requests::SetNickname("Kit"));
    const auto namedRow = named.Insert("R_TOWER");
    // A row without a score does not take part in the ranking yet.
    EXPECT_EQ(named.StatusOf(Requests::OwnRank("tower")), 404);
    // The best score is neither the first nor the last, so keeping either of those would fail: 900
    // has to outlast the 70 that follows it.
    for (const int score : {50, 900, 70}) named.Expect(Requests::UpdateScore(namedRow, "SCORE", score));
    guest.Expect(Requests::UpdateScore(guest.Insert("R_TOWER"), "SCORE", 1000));
    // Sets the two scores of 900 apart in time. The earlier one ranks higher, so Kit is second and
    // the late player third.
    Clock::Advance(5);
    late.Expect(Requests::UpdateScore(late.Insert("R_TOWER"), "SCORE", 900));

    // A player without a nickname has no such member in the top list, while a player's own rank
    // below fills in GUEST.
    EXPECT_EQ(named.Expect(Requests::TopRanks("tower", 2)).front(), Json::parse(R"([
        {"score": {"N": "1000"}, "rank": {"N": "1"}}, {"nickname": "Kit", "score": {"N": "900"}, "rank": {"N": "2"}}])"));
    EXPECT_EQ(late.Expect(Requests::OwnRank("tower")).front(),
              Json::parse(R"([{"nickname": "GUEST", "score": {"N": "900"}, "rank": {"N": "3"}}])"));

    // The last second of the ranking's week, which ends on Monday at 04:00; one second later the
    // score no longer counts.
    Clock::Set(DateTime(2026, 1, 12, 3, 59, 59));
    EXPECT_EQ(named.StatusOf(Requests::OwnRank("tower")), 200);
    Clock::Advance(1);
    EXPECT_EQ(named.StatusOf(Requests::OwnRank("tower")), 404);
}

TEST_F(Rewards, AWeekIsPaidOnceHoweverLateAnybodyLooks) {
    TestPlayer winner(transport), second(transport), idle(transport);
    winner.Expect(Requests::UpdateScore(winner.Insert("R_TOWER"), "CW1", 800));
    second.Expect(Requests::UpdateScore(second.Insert("R_TOWER"), "CW1", 700));
    EXPECT_TRUE(Posts(winner, Mailbox::RankingRewards).empty());

    // Three weeks pass without a request, so the first listing afterwards finds the old week still
    // unpaid.
    SkipDays(21);
    // The racing player has no score. All eight listings must succeed, and the week must still be
    // paid once: the winner finds one post below, not several.
    EXPECT_EQ(SuccessesOfRace(idle, Requests::ListPosts(Mailbox::RankingRewards)), 8);
    EXPECT_TRUE(Posts(idle, Mailbox::RankingRewards).empty());
    EXPECT_EQ(Posts(second, Mailbox::RankingRewards).at(0).at("rank"), TaggedNumber(2));
    const Json posts = Posts(winner, Mailbox::RankingRewards);
    ASSERT_EQ(posts.size(), 1u);

    const auto& rewards = std::ranges::find(service.content.rankings, "CW1", &Content::Ranking::column)->rewards;
    const Request claim = Requests::ClaimPost(Mailbox::RankingRewards, posts[0].at("inDate").front());
    // A post can be claimed only by its recipient, even if another player knows its inDate.
    EXPECT_EQ(second.StatusOf(claim), 404);
    // Asking for the goods does not use the post up, so the same claim can be sent again below,
    // this time with a save.
    EXPECT_EQ(winner.Expect(claim).at("itemCount"), TaggedNumber(rewards.at(0).quantity));
    winner.Insert("MONEY");
    EXPECT_TRUE(ClaimAndSave(winner, claim).IsSuccess());
    EXPECT_TRUE(Posts(winner, Mailbox::RankingRewards).empty());
}

TEST_F(Rewards, EachPlayerClaimsAPostOnceUntilItExpires) {
    TestPlayer player(transport), other(transport);
    staff.SendPost({.title = "For all", .item = 10001, .quantity = 30, .days = 2});
    staff.SendPost({.title = "Just you", .item = 1000, .quantity = 1, .recipient = player.Account()});
    // The post without a recipient reaches both players and the addressed one only its recipient,
    // hence two here and one for the other player.
    EXPECT_EQ(Posts(player, Mailbox::Operators).size(), 2u);
    const Json posts = Posts(other, Mailbox::Operators);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].at("item").at("M").at("key").at("S"), "10001");

    const Request claim = Requests::ClaimPost(Mailbox::Operators, posts[0].at("inDate").front());
    player.Insert("MONEY");
    // Several attempts may get the goods, but only one save can carry the claim through.
    EXPECT_EQ(::SuccessesOfRace([&](int) { return ClaimAndSave(player, claim); }), 1);
    EXPECT_EQ(player.StatusOf(claim), 409);
    EXPECT_EQ(Posts(player, Mailbox::Operators).size(), 1u);
    // A post for all is used up for each player separately, so this one remains until its two days
    // are over.
    EXPECT_EQ(Posts(other, Mailbox::Operators).size(), 1u);
    SkipDays(2);
    EXPECT_EQ(other.StatusOf(claim), 404);
}

TEST_F(Rewards, EachPlayerRedeemsACouponOnceUntilItExpires) {
    TestPlayer player(transport), other(transport), late(transport);
    staff.CreateCoupon("Hello", 250, 1);
    // Codes are compared without regard to case, so this is the same coupon again and is refused.
    EXPECT_THROW(staff.CreateCoupon("HELLO", 1, 1), std::runtime_error);
    player.Insert("MONEY");
    EXPECT_EQ(::SuccessesOfRace([&](int) { return ClaimAndSave(player, Requests::RedeemCoupon("hello")); }), 1);
    EXPECT_EQ(player.StatusOf(Requests::RedeemCoupon("HELLO")), 409);
    // Redeemed without a save, so the coupon is still open to this player in the race below.
    EXPECT_EQ(other.Expect(Requests::RedeemCoupon("hello")).at("itemsCount"), 250);

    // A game from before claims at once.
    const Request atOnce = {"coupon.redeem", {{"code", "hello"}}};
    // This form has no second step: the request itself uses the coupon up, and one of the racing
    // requests wins.
    EXPECT_EQ(SuccessesOfRace(other, atOnce), 1);
    EXPECT_EQ(other.StatusOf(Requests::RedeemCoupon("hello")), 409);
    SkipDays(1);
    EXPECT_EQ(late.StatusOf(Requests::RedeemCoupon("hello")), 404);
}

TEST_F(Rewards, AClaimIsMadeByTheSaveOfItsGoodsAndByNothingElse) {
    TestPlayer player(transport), other(transport);
    staff.CreateCoupon("HELLO", 250, 1);
    staff.SendPost({.title = "Gift", .item = 10001, .quantity = 30, .recipient = player.Account()});
    const auto money = player.Insert("MONEY", Texts({{"CREDIT", "0"}}));
    const auto saveWith = [&](const Json& goods, const char* credits) {
        return player.Send(
            Requests::TransactionWrite({{money, Texts({{"CREDIT", credits}})}}, Json::array({goods.at("claim")})));
    };

    // Both answers carry a claim on the same coupon. Whichever is saved first wins, and the other
    // is worthless from then on.
    const Json dropped = player.Expect(Requests::RedeemCoupon("hello"));  // by a game whose save failed, and that quit
    const Json goods = player.Expect(Requests::RedeemCoupon("hello"));
    EXPECT_EQ(goods.at("itemsCount"), 250);
    EXPECT_TRUE(saveWith(goods, "250").IsSuccess());
    EXPECT_TRUE(saveWith(goods, "250").IsSuccess()) << "the same save again, after its answer was lost";
    EXPECT_EQ(player.StatusOf(Requests::RedeemCoupon("hello")), 409);
    // The refused claim takes the whole transaction with it, so the credits stay at 250 and do not
    // become 500.
    EXPECT_EQ(saveWith(dropped, "500").errorCode, "Claimed");
    EXPECT_EQ(player.Column("MONEY", "CREDIT"), "250");

    const Json post = Posts(player, Mailbox::Operators).at(0);
    const Json gift = player.Expect(Requests::ClaimPost(Mailbox::Operators, post.at("inDate").front()));
    Json forged = gift.at("claim");
    const auto othersMoney = other.Insert("MONEY");
    EXPECT_EQ(
        other.StatusOf(Requests::TransactionWrite({{othersMoney, Texts({{"CREDIT", "30"}})}}, Json::array({forged}))),
        404)
        << "another player's post";
    // A claim comes back from the game and may have been altered, so a kind that does not fit is
    // refused along with the money it came with.
    forged["kind"] = "account";
    EXPECT_EQ(saveWith({{"claim", forged}}, "999").status, 404);
    EXPECT_EQ(player.Column("MONEY", "CREDIT"), "250");
    EXPECT_EQ(Posts(player, Mailbox::Operators).size(), 1u);
    // An update of a single row can carry a claim just as a transaction can. The refused attempts
    // above have not used the post up.
    EXPECT_TRUE(player.Send(Requests::UpdateRow({money, Texts({{"CREDIT", "280"}})}, Json::array({gift.at("claim")})))
                    .IsSuccess());
    EXPECT_TRUE(Posts(player, Mailbox::Operators).empty());
}

}  // namespace
