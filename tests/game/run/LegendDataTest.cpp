/*
 * Checks the perks offered in the tower: which ones an agent gets, how picks raise them, and when
 * they leave the list. Picks go through the same list that is shown as the offer, so the tests
 * watch its length along with the levels and values.
 */
#include "game/run/LegendData.h"

#include "game/run/RunTest.h"

namespace {

using LegendDataTest = RunTest;

TEST_F(LegendDataTest, OffersWhatTheAgentCanUse) {
    const struct {
        int agent, count;
        const char* first;
    } cases[] = {{Agent::NIX, 15, "MULTISHOT"}, {Agent::RINA, 13, "MULTISHOT"}, {Agent::EVAN, 10, "ATK"}};
    for (const auto& [agent, count, first] : cases) {
        DB().SetSelectedAgentIndex(agent);
        Start("LEGEND_0");
        EXPECT_EQ(DB().legendData->legendList.Count(), count);
        EXPECT_EQ(DB().legendData->legendList[0], first);
    }
}

TEST_F(LegendDataTest, APerkGrowsUntilItLeavesTheOffer) {
    Start("LEGEND_0");
    LegendData& perks = *DB().legendData;
    // Looks the perk up again for each pick, since the list shrinks when a perk is used up. It
    // must not be asked for more picks than the perk has left.
    const auto pick = [&](const std::string& perk, int times) {
        while (times-- > 0) perks.LevelUpLegend(perks.legendList.IndexOf(perk));
    };
    const float attack = Hero().SC->GetFinalCharacterStats("ATK");
    pick("ATK", 5);
    pick("MULTISHOT", 2);
    pick("HOMING", 2);
    pick("HEAL", 6);

    // Five picks of ATK add twice the base value: a base of 100 would gain 200. The gain sits in
    // the hero's stats, which is why GetLegendFinalValue gives 0 for ATK below.
    EXPECT_FLOAT_EQ(Hero().SC->GetFinalCharacterStats("ATK"), attack + 2 * Hero().SC->characterStats.GetOStats("ATK"));
    EXPECT_EQ(perks.legendList.Count(), 13);
    EXPECT_EQ(perks.GetLegendLV("HEAL"), 0);
    EXPECT_EQ(perks.GetLegendFinalValue("ATK"), 0);
    EXPECT_EQ(perks.GetLegendFinalValue("HOMING"), 10);
    // Perks count in the tower only, so the same picks are worth 0 under another stage type.
    SDB::stageType = StageType::WAVE;
    EXPECT_EQ(perks.GetLegendFinalValue("HOMING"), 0);
}

}  // namespace
