/*
 * Checks the rules for what the shop and its giveaways pay: slot machine, packages, vouchers,
 * attendance gifts, draws and purchases. The first tests call static rules without a game, and the
 * later ones need a signed-in player whose balances can be read back. The purchase tests rewrite a
 * chart row, buy through the real button and pop-up, and compare money with inventory.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/records/SO_Equipment.h"
#include "game/hub/UIManager.h"
#include "game/hub/items/UIProb.h"
#include "game/hub/items/VoucherPanels.h"
#include "game/shop/offers/DaysPanel.h"
#include "game/shop/offers/Entity_Package.h"
#include "game/shop/store/Entity_Shop.h"
#include "game/shop/store/Goods.h"
#include "game/shop/store/ShopScreens.h"
#include "game/support/SignedInTest.h"

namespace {

TEST(SlotMachine, PaysEachSymbolByHowOftenItCameUp) {
    constexpr int A = 1000, B = 1001, C = Item::Credit;
    // Credits pay 50, 200 or 1000 for one, two or three symbols, and the other items 1, 5 or 40.
    // Results are ordered by how often a symbol came up, and ties keep the order in which they
    // appeared.
    const struct {
        List<KVPair> symbols, paid;
    } cases[] = {{{{C}, {C}, {C}}, {{C, 1000}}},
                 {{{A}, {A}, {A}}, {{A, 40}}},
                 {{{A}, {C}, {A}}, {{A, 5}, {C, 50}}},
                 {{{B}, {C}, {C}}, {{C, 200}, {B, 1}}},
                 {{{B}, {A}, {C}}, {{B, 1}, {A, 1}, {C, 50}}}};
    for (const auto& [symbols, paid] : cases) {
        List<KVPair> result = UIProb::CheckSlotsResult(symbols);
        // CheckSlotsResult leaves the number of symbols in each pair; here it is replaced by the
        // amount paid for that number.
        for (auto& [key, count] : result) count = UIProb::GetResultQty(key, count);
        EXPECT_EQ(result, paid);
    }
}

TEST(Package, HasARankOnlyWithinTheFiveAndAsManyAmountsAsGoods) {
    EXPECT_EQ(Entity_Package::GetRankString(0), "RANK F");
    EXPECT_EQ(Entity_Package::GetRankString(4), "RANK B");
    EXPECT_EQ(Entity_Package::GetRankString(-1), "RANK ?");
    EXPECT_EQ(Entity_Package::GetRankString(5), "RANK ?");
    // Two goods with one amount must be refused, not paid in part.
    EXPECT_ANY_THROW(Entity_Package::ContentsOf({{"REWARDLIST_KEY", "1,2"}, {"REWARDLIST_QTY", "1"}}));
}

using VoucherTest = SignedInTest;

TEST_F(VoucherTest, ARankOneVoucherDevelopsAndTwiceUpgradesFourPiecesOfArmour) {
    const SO_Equipment& head = *DB().dicEquipment.At(211);
    // Maps make the comparison independent of order, and adding up merges a resource that several
    // prices share.
    std::map<int, int> expected, granted;
    // The price of the head piece stands for all four: a part that costs 10 to develop and 10 for
    // the first upgrade adds 80.
    for (const List<ResourcesData>& price : {head.ResourcesDev, head.ResourcesUp0, head.ResourcesUp1})
        for (const ResourcesData& part : price) expected[part.index] += 4 * part.qty_Max;
    for (const auto& [index, qty] : UIEquipVoucherPanel::MakeDicReward(1, 2)) granted[index] = qty;
    EXPECT_EQ(granted, expected);
}

using AttendanceTest = SignedInTest;

TEST_F(AttendanceTest, ADayThatTheChartLacksIsBlank) {
    const Ref<Node> gifts = Template("DailyGifts").Create(Make("<canvas/>"));
    // The chart covers two days and the nodes count from 0, so Days/1 is its last entry and Days/2
    // has none.
    DB().chart7DaysList.assign(2, {Item::Coin, 5});
    gifts->Get<DaysPanel>()->ShowDaysPanel();
    EXPECT_EQ(gifts->FindNode("Days/1/Qty")->Get<Text>()->GetText(), " X 5");
    EXPECT_EQ(gifts->FindNode("Days/2/Qty")->Get<Text>()->GetText(), "");
}

using DrawTest = SignedInTest;

TEST_F(DrawTest, TellsOfTheCoinsAndCreditsThatItBringsAndTakesPremiumCoinsForAnItem) {
    Goods::GrantDrawn({{Item::Coin, 5}, {Item::Credit, 3}, {1000, 2}, {Item::PremiumCoin, 4}});
    RunSeconds(1.2f);
    // Four things are drawn but two are announced: the item and the premium coins bring no notice.
    EXPECT_EQ(Scene::Root().FindNode("Notices")->ChildCount(), 2);
    // The drawn premium coins land in the inventory, and the money balance read by GetPCoin stays
    // at 0.
    EXPECT_EQ((List<int>{DB().GetCoin(), DB().GetCredit(), DB().GetInvenQty(1000), DB().GetInvenQty(Item::PremiumCoin),
                         DB().GetPCoin()}),
              (List<int>{5, 3, 2, 4, 0}));
}

class ShopPagesTest : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        // The shop pages and their products are looked up in this scene.
        LoadScene("__MAIN");
    }

    // Prices a page's first product in premium coins, pays out the same, and buys it.
    static void BuyFirstInPremiumCoins(const std::string& page, int tab, int chartRow) {
        DB().chartShopList[tab][chartRow] = {{"TITLE", "SHOP_COIN"}, {"DESC", "SHOP_COIN"}, {"PRICE", "10002"},
                                             {"PRICE_QTY", "5"},     {"REWARD", "10002"},   {"REWARD_QTY", "7"}};
        // The same currency is kept in two places, as money and as an inventory item. Different
        // amounts, 100 and 10, show which of them the purchase used.
        DB().SaveDB(Table::MONEY, "PCOIN", 100);
        DB().UpdateItemQty(Item::PremiumCoin, 10, false);
        // Both balances have to be stored before the purchase begins.
        Await(DB().SaveOrReport({Table::MONEY, Table::INVEN}));
        Node& product = *Scene::Root().FindNode(page + "/0");
        // Makes the product read the rewritten row; otherwise the button would still sell the old
        // goods.
        product.Get<Entity_Shop>()->SetEntity();
        product.FindNode("Buy")->Get<Button>()->Click();
        PressPopUp("OK");
    }
};

// Only the credit page sells for premium coins; elsewhere 10002 is an item of the inventory.
TEST_F(ShopPagesTest, OnlyTheCreditPageTakesPremiumCoinsAsMoney) {
    SDB::UM->uiShopGeneral->ShowShopWithIndex(0);
    BuyFirstInPremiumCoins("CoinPage", ShopTab::Coin, 0);
    EXPECT_EQ(DB().GetPCoin(), 100);
    // The purchase ran on the inventory: 10 - 5 + 7 = 12, with the money untouched at 100.
    EXPECT_EQ(DB().GetInvenQty(Item::PremiumCoin), 12);

    SDB::UM->uiShopCredit->OpenShopCredit();
    // The first product of the credit page comes from row 10 of its chart, not from row 0.
    BuyFirstInPremiumCoins("CreditPage", ShopTab::Credit, 10);
    // This time the money pays and receives: 100 - 5 + 7 = 102. The inventory only gains the 10
    // granted before the purchase: 12 + 10 = 22.
    EXPECT_EQ(DB().GetPCoin(), 102);
    EXPECT_EQ(DB().GetInvenQty(Item::PremiumCoin), 22);
}

}  // namespace
