/*
 * Checks how the player's records travel between memory and the server, and what is left in memory
 * when a request fails. Most tests change a row through DB(), send or load it through BM(), await
 * the answer and read the result back through DB(). Failures are armed just before the call they
 * should hit. Where a value must have reached the server, the test restarts and reads it again,
 * since memory alone would prove nothing.
 */
#include "backend/service/Operator.h"
#include "backend/service/Service.h"
#include "base/Clock.h"
#include "game/core/Platform.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/records/BDB.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/support/SignedInTest.h"

namespace {

class Gateway : public SignedInTest {
protected:
    static BackendManager& BM() { return *SDB::BM; }
    // Acts on the same local service the game talks to, so a post sent here reaches the player
    // only by being loaded.
    static backend::Operator Staff() { return backend::Operator(Platform::Get().LocalService()); }
};

TEST(Records, OnlyAnEmptyRowGetsANewPlayersColumns) {
    // Joins the columns in the order the row yields them, so the expected strings fix that order
    // as well as the values.
    const auto columnsOf = [](BDB record) {
        std::string text;
        for (const auto& [column, value] : record.GetParams()) text += column + "=" + value + " ";
        return text;
    };
    EXPECT_EQ(columnsOf(BDB("USER")), "NAME=GUEST LV=1 EXP=0 ENERGY=50 FRAME=0 TIME=-1 ");
    EXPECT_EQ(columnsOf(BDB("STAGE")), "");
    EXPECT_EQ(columnsOf(BDB("AGENT0_EQUIP")),
              "E0=0 E10=10 E20=20 E30=30 E40=40 S0=2 S10=2 S20=2 S30=2 S40=2 S1=1 S11=1 S21=1 S31=1 S41=1 ");

    BDB loaded("AGENT3_INFO");
    // Four of these five columns are dropped on the way in and LV alone stays. That is enough to
    // make the row non-empty, so no new player's columns are added.
    loaded.UpdateDic({{"inDate", "x"}, {"LV", "7"}, {"updatedAt", "x"}, {"client_date", "x"}, {"nickname", "x"}});
    // Reading a missing column stores the fallback, which is why NEW=5 turns up in the next check.
    EXPECT_EQ(loaded.Get("NEW", "5"), "5");
    EXPECT_EQ(columnsOf(loaded), "LV=7 NEW=5 ");
}

TEST_F(Gateway, ALoadReplacesTheRowUnlessASaveHasOvertakenIt) {
    DB().SaveDB("MONEY", "UNSAVED", 1);
    EXPECT_EQ(Await(BM().TR_GetAsync({"MONEY", "INVEN"})), SDB::success);
    EXPECT_FALSE(BDB::GetBDBClass("MONEY")->Columns().Contains("UNSAVED"));

    // Neither load is awaited, so both answers are still due when COIN changes. If a late answer
    // replaced the row, the 500 would be lost.
    BM().TR_GetAsync({"MONEY"});
    BM().GetAsyncTable("MONEY");
    DB().SaveDB("MONEY", "COIN", 500);
    Await(BM().TR_SetAsync({"MONEY"}));
    EXPECT_EQ(DB().GetCoin(), 500);
}

TEST_F(Gateway, ASingleColumnChangesInMemoryOnlyOnceTheServerHasIt) {
    // Fails one save, so the same column can be written successfully right after. DAYS staying 0
    // shows that memory is written after the server agrees, not before.
    FailNextSave();
    EXPECT_EQ(Await(BM().SetAsync("TIME", "DAYS", "3")), SDB::error);
    EXPECT_EQ(DB().GetDays(), 0);
    EXPECT_EQ(Await(BM().SetAsyncInt("TIME", "DAYS", 4)), SDB::success);
    EXPECT_EQ(DB().GetDays(), 4);
    EXPECT_EQ(Await(BM().GetAsync("TIME", "DAYS", "none")), "4");
    EXPECT_EQ(Await(BM().GetAsync("TIME", "YEARS", "none")), "none");
}

TEST_F(Gateway, NicknamesAnswerThemselvesOrWhyNot) {
    EXPECT_EQ(SDB::nick, "GUEST");
    EXPECT_EQ(Await(BM().SetNick("!err")), SDB::error_Duplicate);
    EXPECT_FALSE(SDB::isChangeNick);
    EXPECT_EQ(Await(BM().SetNick("Kit")), "Kit");
    EXPECT_TRUE(SDB::isChangeNick);
    Restart();
    EXPECT_EQ(SDB::nick, "Kit");
}

TEST_F(Gateway, ChartsAreReplacedWholeOrNotAtAllAndDrawsMayFail) {
    Await(DB().RefreshChart7Days());
    FailNext("chart.read");
    // The first refresh filled the list, so seven entries here mean the failed one did not clear
    // it before its answer came.
    EXPECT_EQ(Await(DB().RefreshChart7Days()), SDB::error);
    EXPECT_EQ(DB().chart7DaysList.Count(), 7);
    EXPECT_EQ(DB().chartShopList.Count(), ShopTab::Count);
    EXPECT_EQ(DB().chartShopList[ShopTab::Codex][1].At("REWARD_QTY"), "10");

    EXPECT_TRUE(DB().dicResources.Contains(Await(DB().Codex()).value().key));
    EXPECT_EQ(Await(DB().Codexes()).value().Count(), 10);
    EXPECT_EQ(Await(DB().Slots(true)).value().Count(), 3);
    FailNext("chart.draw");
    // A failed draw answers with an empty optional, so callers have to test it before taking the
    // value.
    EXPECT_FALSE(Await(DB().Codex()));
}

TEST_F(Gateway, APostSurvivesAFailedLoadAndPaysOnce) {
    Staff().SendPost({"Gift", "", Item::PremiumCoin, 30});
    Await(BM().GetAdminPost());
    FailNextLoad();
    Await(BM().ClaimAdminPost(0));
    PressPopUp("OK");
    // Loads the list again, so the count below reflects what the server holds and not what the
    // failed claim left in memory.
    Await(BM().GetAdminPost());
    ASSERT_EQ(DB().postList.Count(), 1) << "the server must still hold the post";

    FailNextSave();
    BM().ClaimAdminPost(0);
    // A second claim while the first is under way, like a double tap. With the failed save and its
    // retry, the post still pays 30 and not 60.
    BM().ClaimAdminPost(0);
    Settle();
    EXPECT_TRUE(DB().postList.empty());
    PressPopUp("RETRY");
    Restart();
    EXPECT_EQ(DB().GetPCoin(), 30);
}

TEST_F(Gateway, AScoreIsRankedInItsLeagueAndRewardedAfterTheWeek) {
    // Levels up to 10 are league 0, 11 to 30 league 1, and 31 starts league 2. The case with 30
    // stands last on purpose: it leaves the player in league 1, which the CW1 score and the reward
    // at the end rely on.
    for (const auto& [level, league] : {std::pair{10, 0}, {11, 1}, {31, 2}, {30, 1}}) {
        DB().SetAccountLV(level);
        EXPECT_EQ(DB().GetMyLeague(), league) << level;
    }
    Await(BM().GetMyRank({}, "CW"));
    EXPECT_EQ(DB().myRank.key, "");
    Await(BM().UpdateRankingScore("CW1", 640));
    Await(BM().GetRankList({}, "CW"));
    ASSERT_EQ(DB().rankTowerList.Count(), 1);
    EXPECT_EQ(DB().rankTowerList[0].group, "GUEST");
    EXPECT_EQ(DB().rankTowerList[0].key, "640");

    bool hasRun = false;
    FailNext("ranking.own");
    // The callback has to run even when the request fails, or a screen waiting for it would hang.
    // A rank value of -1 marks the failure.
    Await(BM().GetMyRank([&] { hasRun = true; }, "CW"));
    EXPECT_TRUE(hasRun);
    EXPECT_EQ(DB().myRank.value, -1);

    Clock::Advance(7 * DateTime::SecondsPerDay);
    Await(BM().GetAdminPost());
    ASSERT_EQ(DB().postList.Count(), 1);
    // The space after the 1 keeps "rank 10" from matching.
    EXPECT_NE(DB().postList[0].desc.find("rank 1 "), std::string::npos);
    Await(BM().ClaimRankingReward(0));
    EXPECT_EQ(DB().GetCredit(), DB().dicRankingReward.At("CW")->leagueList[1].rewardList[0].rewardQty);
}

TEST_F(Gateway, ATrackScoreCountsAllThreeMaps) {
    // Map 0 is the one being scored, so 1500 stands for it and the saved bests are given for maps
    // 1 and 2. They lift the same 1500 from 834 to 1800.
    SDB::SavedIndexTrack = 0;
    EXPECT_EQ(DB().ConvertScoreForCT(1500), 834);
    DB().SetWeekRankingBestScore("CT", 1, 1200);
    DB().SetWeekRankingBestScore("CT", 2, 1100);
    EXPECT_EQ(DB().ConvertScoreForCT(1500), 1800);
}

// The ranking hears of a track run only when it beats the player's rank there; the map's record takes every run.
TEST_F(Gateway, ATrackRunIsRankedWhenItBeatsTheRankAndAlwaysRecorded) {
    const auto run = [this](int seconds) {
        LoadScene("__MAIN");
        DB().LoadStageInfo("CT", DB().GetTeamTrackMapIndex(0), 0);
        DB().PPSaveTeamTrackAgent(DB().GetTeamTrackMapIndex(0), Agent::XIS);
        SDB::SavedIndexTrack = 0;
        SDB::GM->LM->time = seconds;
        const int score = SDB::GM->LM->GetScore();
        // The player's rank is fetched before the score is sent, so the run has something to be
        // measured against.
        Await(BM().GetMyRank({}, "CT"));
        Await(DB().SetRankScore());
        Settle();
        // After the restart the checks read what was stored, not what the run left in memory.
        Restart();
        return score;
    };
    const int first = run(100);
    EXPECT_EQ(DB().GetRankScore("CT0"), DB().ConvertScoreForCT(first)) << "a first score is saved, then sent";
    const int slower = run(200);
    EXPECT_EQ(DB().GetWeekRankingBestScore("CT", 0), slower);
    EXPECT_EQ(DB().GetRankScore("CT0"), DB().ConvertScoreForCT(first)) << "a lower score is not sent";
    const int faster = run(50);
    EXPECT_EQ(DB().GetRankScore("CT0"), DB().ConvertScoreForCT(faster));
}

TEST_F(Gateway, ChatStartsInTheLastChannelAndKeepsToThoseThereAre) {
    FailNext("chat.join");
    Await(BM().CheckChat());
    RunFrames(5);
    EXPECT_FALSE(BM().isChat);
    Await(BM().CheckChat());
    EXPECT_TRUE(RunUntil([] { return BM().isChat; }));
    // Channels run from 0 to channelMax inclusive. One step past either end is ignored and leaves
    // the player in the channel where chat began.
    for (const int index : {-1, BM().channelMax + 1}) BM().ChangeChannel(index);
    EXPECT_EQ(BM().channelCurrent, BM().channelMax);
    BM().ChangeChannel(0);
    EXPECT_TRUE(RunUntil([] { return BM().isChat; }));
    EXPECT_EQ(BM().channelCurrent, 0);
}

}  // namespace
