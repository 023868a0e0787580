// Store purchases, subscriptions and adverts.
#include "backend/client/FaultyTransport.h"
#include "backend/service/Service.h"
#include "backend/storage/Transaction.h"
#include "base/Clock.h"
#include "game/core/Platform.h"
#include "game/core/hub/DateText.h"
#include "game/data/ads/AdsManager.h"
#include "game/data/gateway/BackendManager.h"
#include "game/support/SignedInTest.h"

using Result = device::Adverts::Result;

// Gives the tests their ways to buy goods and watch adverts, by direct calls or through the
// platform's store. Each helper settles before it returns, so that grants and saves are finished
// when a test reads its balances.
class Rewards : public SignedInTest {
protected:
    static void SetTime(DateTime utc) {
        Clock::Set(utc);
        // The game works with the time it last fetched, so moving the clock alone would leave it
        // with the old date until the next read.
        DB().utcDate = utc;
    }

    static void Buy(const std::string& id) {
        // The counter lives as long as the process, so no two purchases made here share a receipt.
        static int receipts = 0;
        Await(DB().ProcessPurchase({id, "Title", fmt::format("receipt-{}", ++receipts)}));
        Settle();
    }

    // As the store's screen buys: the goods come with the next frame.
    static void BuyInStore(const std::string& id) {
        device::Store& store = Platform::Get().store;
        store.Purchase(id, [](const device::Product& bought) { DB().ProcessPurchase(bought); }, {});
        store.Complete(false);
        Settle();
    }

    // Counts the purchases the store still holds as unfinished, which means their goods are not
    // yet confirmed.
    static std::size_t Owed() { return Platform::Get().store.Unfinished().size(); }

    static List<std::string> LoggedTypes() {
        backend::Transaction sql(Platform::Get().LocalService().database, backend::Transaction::Read);
        List<std::string> types;
        for (const auto& [type] : sql.Query<1>("SELECT type FROM logs ORDER BY rowid")) types.push_back(type);
        return types;
    }

    static void Watch(int kind, Result result = Result::Finished) {
        // The second tap must not start a second advert. A test that expects one draw key would
        // then find two.
        for (int tap = 0; tap < 2; ++tap) AdsManager::Instance()->ShowAdsWithIndex(kind);
        // A failed assertion leaves only this helper. The test that called it goes on.
        ASSERT_TRUE(RunUntil([] { return Platform::Get().adverts.IsShowing(); }));
        RunSeconds(0.5f);
        EXPECT_FALSE(DB().GetSFX() || DB().GetBGM());
        Platform::Get().adverts.Close(result);
        Settle();
    }
};

TEST_F(Rewards, ProductsGrantAndSaveTheirGoods) {
    // Amounts come from the shop chart, so the test still holds when the chart changes.
    const auto coinsOfRow = [](int row) { return ToInt(DB().chartShopList[ShopTab::Credit][row].At("REWARD_QTY")); };
    SetTime({2026, 1, 31, 10});
    for (const char* id : {SDB::IAP_Con30, SDB::IAP_Sub7, SDB::IAP_ID5, SDB::IAP_Pack0}) Buy(id);
    Restart();
    EXPECT_EQ(DB().GetPCoin(), coinsOfRow(1) + coinsOfRow(2) + coinsOfRow(9) + 400);
    EXPECT_EQ(DB().GetCredit(), coinsOfRow(1) / 10 + coinsOfRow(2) / 3);
    // A month is added by the calendar: 31 January becomes 28 February, where thirty days would
    // give 2 March.
    EXPECT_EQ(DB().GetDay30(), "02/28/2026 10:00:00");
    EXPECT_EQ(DB().GetDay7(), "02/07/2026 10:00:00");
    EXPECT_EQ(DB().GetInvenQty(Item::AgentVoucher), 1);
    EXPECT_EQ(DB().GetEventTS(0), 1);
}

TEST_F(Rewards, OnlyADeliveredPurchaseIsLoggedAsASuccess) {
    Buy("unknown");
    FailNextSave();
    Buy(SDB::IAP_ID0);
    // The retry saves the goods but writes no log entry, so the second purchase keeps its IAP_FAIL
    // and the third alone counts as a success.
    PressPopUp("RETRY");
    Buy(SDB::IAP_ID0);
    EXPECT_EQ(LoggedTypes(), (List<std::string>{"IAP_FAIL", "IAP_FAIL", "IAP_SUCCESS"}));
}

TEST_F(Rewards, APurchaseStaysOwedUntilItsGoodsAreSavedAndIsGrantedOnce) {
    using Effect = backend::FaultyTransport::Effect;
    const int coins = ToInt(DB().chartShopList[ShopTab::Credit][4].At("REWARD_QTY"));
    const auto loseNextSave = [] {
        // The write takes place but its answer does not arrive, so the game cannot know that the
        // goods are already saved. Granting them again would pay twice.
        Platform::Get().Faults().Plan({Effect::Lose, {"transaction.write"}, Table::MONEY});
    };
    const struct {
        const char* what;
        std::function<void()> fault;
        const char* reply;        // to the pop-up
        std::optional<int> owed;  // before the game is started again
    } cases[] = {
        {"a failed reload", [] { FailNextLoad(Table::MONEY); }, "CANCEL", 1},
        {"a failed save, then RETRY", [] { FailNextSave(Table::MONEY); }, "RETRY", 0},
        {"a failed save, then RESTART", [] { FailNextSave(Table::MONEY); }, "RESTART", {}},
        {"a save whose answer is lost", loseNextSave, "RESTART", {}},
    };
    int bought = 0;
    for (const auto& [what, fault, reply, owed] : cases) {
        SCOPED_TRACE(what);
        fault();
        BuyInStore(SDB::IAP_ID0);
        PressPopUp(reply);
        // The reply RESTART starts the game anew, so nothing may be read before it is ready.
        ASSERT_TRUE(RunUntil([] { return SDB::BM->CheckIntroStatus(IntroStatus::READY); }));
        Settle();
        // Cancelling leaves the purchase owed, and a successful retry settles it. After RESTART
        // the number depends on how far the new start has come, so it is left unchecked.
        if (owed) EXPECT_EQ(Owed(), *owed);
        Restart();
        Settle();
        EXPECT_EQ(Owed(), 0);
        // After each case the balance is exactly one purchase higher: a lost grant would leave it
        // short, a double one would put it over.
        EXPECT_EQ(DB().GetPCoin(), ++bought * coins);
    }
}

TEST_F(Rewards, ASubscriptionPaysDailyAndThenRenewsOrEnds) {
    device::Store& store = Platform::Get().store;
    // The handler is empty, so the store knows the subscription while the game gets nothing from
    // the purchase. The credit below comes from the claims alone.
    store.Purchase(SDB::IAP_Sub7, [](const device::Product&) {}, {});
    store.Complete(true);
    SetTime(StartTime);
    DB().SetDay7("7");
    DB().SetDay30(ToDateText(StartTime.AddDays(7)));
    DB().ClaimSubscriptionReward();
    EXPECT_EQ(DB().GetCredit(), 200);

    SetTime(StartTime.AddDays(7).AddHours(1));
    EXPECT_FALSE(DB().CheckExpireSubscription(DB().GetDay30())) << "its last day still shows as running";
    DB().ClaimSubscriptionReward();
    EXPECT_EQ(DB().GetCredit(), 200 + 300 + 100);
    // The store still holds this subscription, so it is renewed. Its new end is day 14 without the
    // extra hour, so it does not count from the moment of the claim. The other has no purchase
    // behind it and ends.
    EXPECT_EQ(DB().GetDay7(), ToDateText(StartTime.AddDays(14)));
    EXPECT_EQ(DB().GetDay30(), NoDate);
}

TEST_F(Rewards, AnAdvertPaysOnlyWhenFinishedAndGivesTheSoundBack) {
    DB().SetBGM("0");
    // Finished has to come last, because each round begins by checking that nothing has been paid
    // so far.
    for (const Result result : {Result::Skipped, Result::Failed, Result::Finished}) {
        EXPECT_EQ(DB().GetCredit(), 0);
        Watch(AdKind::Credits, result);
        EXPECT_TRUE(DB().GetSFX());
        // The player had turned the music off, so the end of an advert must bring back the effects
        // alone.
        EXPECT_FALSE(DB().GetBGM());
    }
    Restart();
    EXPECT_EQ(DB().GetCredit(), 30);
    EXPECT_GE(FromDateText(DB().GetAdsTime(AdKind::Credits)), StartTime);
}

TEST_F(Rewards, TheFreeDrawCountsDown) {
    Watch(AdKind::DrawKey);
    EXPECT_EQ(DB().GetInvenQty(Item::DrawKey), 1);
    const DateTime ready = FromDateText(DB().GetAdsTime(AdKind::DrawKey)).AddSeconds(AdsManager::adsPeriod2);
    // Minutes are rounded up but stop at 59, so that the hour does not turn early: 1810 seconds
    // show 31 minutes, while 3570 show 59 and not a full hour. The case of 30 seconds stays last
    // because the wait below runs it out.
    for (const auto& [left, text] :
         {std::pair{14370, "03 : 59"}, {1810, "00 : 31"}, {3570, "00 : 59"}, {0, ""}, {30, "00 : 01"}}) {
        Clock::Set(ready.AddSeconds(-left));
        Await(AdsManager::Instance()->ReCountTime(AdKind::DrawKey));
        EXPECT_EQ(AdsManager::Instance()->str_AdsTime2, text);
    }
    // The time passes zero during this wait, and the text must empty by itself without another
    // recount.
    RunSeconds(61);
    EXPECT_EQ(AdsManager::Instance()->str_AdsTime2, "");
}

TEST_F(Rewards, TheCatnipAdvertRestocksAndSavesBothMissionTables) {
    DB().InitCatnipStoreList();
    DB().SetCatnipStorePurchased(3);
    Watch(AdKind::CatnipRefresh);
    Restart();
    EXPECT_FALSE(DB().CheckCatnipStorePurchased(3));
    // The daily count and the achievement lie in different tables, so both must have been saved to
    // survive the restart.
    EXPECT_EQ(DB().GetMissionQty(MissionGroup::Daily, DailyMission::CatnipRefresh), 1);
    EXPECT_EQ(DB().GetMissionQty(MissionGroup::Achievement, Achievement::Adverts), 1);
}
