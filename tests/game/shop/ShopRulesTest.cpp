#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/records/SO_Equipment.h"
#include "game/hub/items/UIProb.h"
#include "game/hub/items/VoucherPanels.h"
#include "game/shop/offers/DaysPanel.h"
#include "game/shop/offers/Entity_Package.h"
#include "game/shop/store/Goods.h"
#include "game/support/SignedInTest.h"

namespace {

TEST(SlotMachine, PaysEachSymbolByHowOftenItCameUp) {
    constexpr int A = 1000, B = 1001, C = Item::Credit;
    const struct {
        List<KVPair> symbols, paid;
    } cases[] = {{{{C}, {C}, {C}}, {{C, 1000}}},
                 {{{A}, {A}, {A}}, {{A, 40}}},
                 {{{A}, {C}, {A}}, {{A, 5}, {C, 50}}},
                 {{{B}, {C}, {C}}, {{C, 200}, {B, 1}}},
                 {{{B}, {A}, {C}}, {{B, 1}, {A, 1}, {C, 50}}}};
    for (const auto& [symbols, paid] : cases) {
        List<KVPair> result = UIProb::CheckSlotsResult(symbols);
        for (auto& [key, count] : result) count = UIProb::GetResultQty(key, count);
        EXPECT_EQ(result, paid);
    }
}

TEST(Package, HasARankOnlyWithinTheFiveAndAsManyAmountsAsGoods) {
    EXPECT_EQ(Entity_Package::GetRankString(0), "RANK F");
    EXPECT_EQ(Entity_Package::GetRankString(4), "RANK B");
    EXPECT_EQ(Entity_Package::GetRankString(-1), "RANK ?");
    EXPECT_EQ(Entity_Package::GetRankString(5), "RANK ?");
    EXPECT_ANY_THROW(Entity_Package::ContentsOf({{"REWARDLIST_KEY", "1,2"}, {"REWARDLIST_QTY", "1"}}));
}

using VoucherTest = SignedInTest;

TEST_F(VoucherTest, ARankOneVoucherDevelopsAndTwiceUpgradesFourPiecesOfArmour) {
    const SO_Equipment& head = *DB().dicEquipment.At(211);
    std::map<int, int> expected, granted;
    for (const List<ResourcesData>& price : {head.ResourcesDev, head.ResourcesUp0, head.ResourcesUp1})
        for (const ResourcesData& part : price) expected[part.index] += 4 * part.qty_Max;
    for (const auto& [index, qty] : UIEquipVoucherPanel::MakeDicReward(1, 2)) granted[index] = qty;
    EXPECT_EQ(granted, expected);
}

using AttendanceTest = SignedInTest;

TEST_F(AttendanceTest, ADayThatTheChartLacksIsBlank) {
    const Ref<Node> gifts = Template("DailyGifts").Create(Make("<canvas/>"));
    DB().chart7DaysList.assign(2, {Item::Coin, 5});
    gifts->Get<DaysPanel>()->ShowDaysPanel();
    EXPECT_EQ(gifts->FindNode("Days/1/Qty")->Get<Text>()->GetText(), " X 5");
    EXPECT_EQ(gifts->FindNode("Days/2/Qty")->Get<Text>()->GetText(), "");
}

using DrawTest = SignedInTest;

TEST_F(DrawTest, TellsOfTheCoinsAndCreditsThatItBrings) {
    Goods::GrantDrawn({{Item::Coin, 5}, {Item::Credit, 3}, {1000, 2}});
    RunSeconds(1.2f);
    EXPECT_EQ(Scene::Root().FindNode("Notices")->ChildCount(), 2);
    EXPECT_EQ((List<int>{DB().GetCoin(), DB().GetCredit(), DB().GetInvenQty(1000)}), (List<int>{5, 3, 2}));
}

}  // namespace
