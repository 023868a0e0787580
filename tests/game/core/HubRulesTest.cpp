/*
 * Checks two helpers that need no running fight: the label of a sub-mission and the shuffling of a
 * list. The main scene is loaded first, because the labels read the hit count from the run's log
 * manager.
 */
#include <algorithm>

#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/support/SignedInTest.h"

class HubRules : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        LoadScene("__MAIN");
        Settle();
    }
};

TEST_F(HubRules, ASubMissionIsLabelledWithItsGoal) {
    SDB::GM->LM->tHIT_E = 2;
    // Only the hit goal shows progress, taken from the count of 2 set above. A type outside the
    // known ones must give an empty label.
    const struct {
        SubMissionType type;
        float value;
        std::string label;
    } cases[] = {
        {SubMissionType::TIME, 30, "[ 30 s ] " + SDB::GetLang("SUB-MISSION_TIME")},
        {SubMissionType::COMBO, 1.5f, "[ 1.5 HITS! ] " + SDB::GetLang("SUB-MISSION_COMBO")},
        {SubMissionType::HIT, 5, "[ 2 / 5 ] " + SDB::GetLang("SUB-MISSION_HIT")},
        {SubMissionType::SKILL1, 3, "[ 3 ] " + SDB::GetLang("SUB-MISSION_SKILL1")},
        {static_cast<SubMissionType>(10), 3, ""},
    };
    // Without this, a missing translation would be empty on both sides and the labels would still
    // match.
    EXPECT_FALSE(SDB::GetLang("SUB-MISSION_TIME").empty());
    for (const auto& [type, value, label] : cases)
        EXPECT_EQ(SDB::GetSubMissionString(type, value), label) << static_cast<int>(type);
}

TEST_F(HubRules, AShuffleKeepsEveryItem) {
    for (const List<int>& items : {List<int>{}, List<int>{7}, List<int>{1, 2, 2, 3, 4, 5}}) {
        List<int> shuffled = items;
        SDB::ShuffleList(shuffled);
        if (items.Count() < 2) EXPECT_EQ(shuffled, items);
        // The samples are written in ascending order, so sorting the shuffled copy must give them
        // back exactly, with the double 2 kept.
        std::ranges::sort(shuffled);
        EXPECT_EQ(shuffled, items);
    }
}
