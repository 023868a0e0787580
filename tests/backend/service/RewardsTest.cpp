#include "backend/ServiceTest.h"

namespace {

using Requests::Mailbox;

class Rewards : public ServiceTest {
protected:
    static Json Posts(TestPlayer& player, Mailbox mailbox) {
        return player.Expect(Requests::ListPosts(mailbox)).front();
    }

    int SuccessesOfRace(TestPlayer& player, const Request& request) {
        return ::SuccessesOfRace([&](int) { return player.Send(request); });
    }
};

TEST_F(Rewards, ARankingKeepsEachPlayersBestScoreOfTheWeek) {
    TestPlayer named(transport), guest(transport), late(transport);
    named.Expect(Requests::SetNickname("Kit"));
    const auto namedRow = named.Insert("R_TOWER");
    EXPECT_EQ(named.StatusOf(Requests::OwnRank("tower")), 404);
    for (const int score : {50, 900, 70}) named.Expect(Requests::UpdateScore(namedRow, "SCORE", score));
    guest.Expect(Requests::UpdateScore(guest.Insert("R_TOWER"), "SCORE", 1000));
    Clock::Advance(5);
    late.Expect(Requests::UpdateScore(late.Insert("R_TOWER"), "SCORE", 900));

    EXPECT_EQ(named.Expect(Requests::TopRanks("tower", 2)).front(), Json::parse(R"([
        {"score": {"N": "1000"}, "rank": {"N": "1"}}, {"nickname": "Kit", "score": {"N": "900"}, "rank": {"N": "2"}}])"));
    EXPECT_EQ(late.Expect(Requests::OwnRank("tower")).front(),
              Json::parse(R"([{"nickname": "GUEST", "score": {"N": "900"}, "rank": {"N": "3"}}])"));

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

    SkipDays(21);
    EXPECT_EQ(SuccessesOfRace(idle, Requests::ListPosts(Mailbox::RankingRewards)), 8);
    EXPECT_TRUE(Posts(idle, Mailbox::RankingRewards).empty());
    EXPECT_EQ(Posts(second, Mailbox::RankingRewards).at(0).at("rank"), TaggedNumber(2));
    const Json posts = Posts(winner, Mailbox::RankingRewards);
    ASSERT_EQ(posts.size(), 1u);

    const auto& rewards = std::ranges::find(service.content.rankings, "CW1", &Content::Ranking::column)->rewards;
    const Request claim = Requests::ClaimPost(Mailbox::RankingRewards, posts[0].at("inDate").front());
    EXPECT_EQ(second.StatusOf(claim), 404);
    EXPECT_EQ(winner.Expect(claim).at("itemCount"), TaggedNumber(rewards.at(0).quantity));
    EXPECT_TRUE(Posts(winner, Mailbox::RankingRewards).empty());
}

TEST_F(Rewards, EachPlayerClaimsAPostOnceUntilItExpires) {
    TestPlayer player(transport), other(transport);
    staff.SendPost({.title = "For all", .item = 10001, .quantity = 30, .days = 2});
    staff.SendPost({.title = "Just you", .item = 1000, .quantity = 1, .recipient = player.Account()});
    EXPECT_EQ(Posts(player, Mailbox::Operators).size(), 2u);
    const Json posts = Posts(other, Mailbox::Operators);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].at("item").at("M").at("key").at("S"), "10001");

    const Request claim = Requests::ClaimPost(Mailbox::Operators, posts[0].at("inDate").front());
    EXPECT_EQ(SuccessesOfRace(player, claim), 1);
    EXPECT_EQ(Posts(player, Mailbox::Operators).size(), 1u);
    EXPECT_EQ(Posts(other, Mailbox::Operators).size(), 1u);
    SkipDays(2);
    EXPECT_EQ(other.StatusOf(claim), 404);
}

TEST_F(Rewards, EachPlayerRedeemsACouponOnceUntilItExpires) {
    TestPlayer player(transport), other(transport), late(transport);
    staff.CreateCoupon("Hello", 250, 1);
    EXPECT_THROW(staff.CreateCoupon("HELLO", 1, 1), std::runtime_error);
    EXPECT_EQ(SuccessesOfRace(player, Requests::RedeemCoupon("hello")), 1);
    EXPECT_EQ(player.StatusOf(Requests::RedeemCoupon("HELLO")), 409);
    EXPECT_EQ(other.Expect(Requests::RedeemCoupon("hello")).at("itemsCount"), 250);
    SkipDays(1);
    EXPECT_EQ(late.StatusOf(Requests::RedeemCoupon("hello")), 404);
}

}  // namespace
