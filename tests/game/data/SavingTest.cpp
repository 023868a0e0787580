// What a failed load or save must never lose.
#include "backend/storage/Connection.h"
#include "engine/ui/Text.h"
#include "game/core/Platform.h"
#include "game/core/ui/PopControl.h"
#include "game/data/records/BDB.h"
#include "game/support/SignedInTest.h"

using Saving = SignedInTest;

TEST_F(Saving, RetrySendsEveryFailedTableHoweverMany) {
    SetOnline(false);
    for (int agent = 0; agent < Agent::Count; ++agent) {
        DB().SetAgentRANK(agent, 3);
        EXPECT_FALSE(Await(DB().SaveOrReport({Table::AgentInfo(agent)})));
    }
    // Still offline, so this retry fails as well and must keep the whole list for the next one.
    PressPopUp("RETRY");
    SetOnline(true);
    FailNextSave(Table::AgentInfo(7));
    PressPopUp("RETRY");
    // Only table 7 was made to fail, yet three tables wait, so a failure holds others back with
    // it. The next retry has to send them too.
    EXPECT_EQ(DB().FailedTableList.Count(), 3);
    PressPopUp("RETRY");
    EXPECT_FALSE(PopUpOffers("RETRY"));

    Restart();
    for (int agent = 0; agent < Agent::Count; ++agent) EXPECT_EQ(DB().GetAgentRANK(agent), 3) << agent;
}

// Another program that holds the game's file for too long is a failure of this device, not of a server.
TEST_F(Saving, AFailureToStoreOnThisDeviceNamesTheFile) {
    const std::string file = Platform::Get().profile.data / "zorvek.db";
    std::optional<backend::Connection> other(std::in_place, file);
    // As long as this transaction is open, the game cannot write to its file.
    other->Begin(true);
    DB().UpdateCoin(70);
    Task<bool> saving = DB().SaveOrReport({Table::MONEY});
    // The wait for the file runs in real time, so the limit is taken from a steady clock and not
    // from game seconds. The assertion after the loop guards Result, which needs a finished task.
    for (const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         !saving.IsDone() && std::chrono::steady_clock::now() < limit;)
        RunFrames(1);
    ASSERT_TRUE(saving.IsDone());
    EXPECT_FALSE(saving.Result());
    ASSERT_TRUE(PopUpOffers("RETRY"));
    EXPECT_NE(SDB::POP->node->FindNode("Desc")->Get<Text>()->GetText().find(file), std::string::npos);

    // Closing the connection releases the file, so the retry can go through.
    other.reset();
    PressPopUp("RETRY");
    EXPECT_FALSE(PopUpOffers("RETRY"));
    Restart();
    EXPECT_EQ(DB().GetCoin(), 70);
}

TEST_F(Saving, ALoadKeepsARowThatWaitsForItsRetry) {
    DB().UpdateCoin(70);
    FailNextSave();
    Await(DB().SaveOrReport({Table::MONEY}));
    DB().UpdateItemQty(Item::Catnip, 5, false);

    // The coins wait for a retry, so the load must not replace them with the stored row. The
    // catnip was changed in memory with no save tried, so the load sets it back to 0.
    EXPECT_TRUE(Await(DB().LoadOrReport({Table::MONEY, Table::INVEN})));
    EXPECT_EQ(DB().GetCoin(), 70);
    EXPECT_EQ(DB().GetInvenQty(Item::Catnip), 0);
}

TEST_F(Saving, AnExpiredLoginSilencesTheSyncPopUp) {
    SDB::isErr = true;
    DB().ShowSyncManager({Table::MONEY});
    EXPECT_FALSE(PopUpOffers("RETRY"));
    // With the error flag set, the tables are not even put on the list, so no later retry would
    // send them.
    EXPECT_TRUE(DB().FailedTableList.empty());
}

TEST_F(Saving, SettingsReportAFailedSave) {
    DB().SetVibrate("0");
    FailNextSave();
    // The caller learns of the failure from the result, while the pop-up keeps the change for a
    // retry.
    EXPECT_EQ(Await(DB().SetSettingTableAsync()), SDB::error);
    PressPopUp("RETRY");
    Restart();
    EXPECT_FALSE(DB().GetVibrate());
    EXPECT_EQ(Await(DB().SetSettingTableAsync()), SDB::success);
}

// The three updates start without waiting for each other. If one saved a balance read before
// another's gain, the total would fall short of 100 + 30.
TEST_F(Saving, OverlappingUpdatesAllCount) {
    DB().UpdateCreditSync(100);
    DB().UpdateCoinMissionSync(7);
    DB().UpdateCreditMissionSync(30);
    Settle();
    Restart();
    EXPECT_EQ(DB().GetCredit(), 130);
    EXPECT_EQ(DB().GetCoin(), 7);
}

TEST_F(Saving, GainsWhoseLoadFailsWaitForRetry) {
    SetOnline(false);
    DB().UpdateCreditSync(100);
    DB().UpdateItemTimeSync(Item::DrawKey, 1, true);
    // This retry is still offline. Both gains must outlast it and be applied once when the next
    // one succeeds.
    PressPopUp("RETRY");
    SetOnline(true);
    PressPopUp("RETRY");
    Restart();
    EXPECT_EQ(DB().GetCredit(), 100);
    EXPECT_EQ(DB().GetInvenQty(Item::DrawKey), 1);
}

TEST_F(Saving, APaidActionRunsExactlyWhenItWasCharged) {
    int runs = 0;
    const auto pay = [&] {
        DB().UpdateCreditSyncWithCB(-60, [&] { ++runs; });
        Settle();
    };
    DB().UpdateCreditSync(100);
    Settle();

    // When the load fails nothing is charged, so the action must not run.
    FailNextLoad();
    pay();
    EXPECT_EQ(runs, 0);
    // Here the charge of 60 is made and only its save fails. The action runs once, and the retry
    // stores the 40 that are left without running it again.
    FailNextSave();
    pay();
    EXPECT_EQ(runs, 1);
    PressPopUp("RETRY");
    pay();  // only 40 are left
    EXPECT_EQ(runs, 1);
    Restart();
    EXPECT_EQ(DB().GetCredit(), 40);
}
