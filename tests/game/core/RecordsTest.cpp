/*
 * Checks the small record types on their own, without signing in: the key-value list, quantity
 * ranges, lookups by grade or stat name, and date texts. Most cases are about odd input, which
 * gives a default instead of an error.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/hub/DateText.h"
#include "game/core/records/KVPairsList.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/records/SO_Equipment.h"

TEST(KVPairsList, KeepsOneEntryPerKeyInTheOrderOfSetting) {
    KVPairsList list;
    list.SetValue("1", "a", 1);
    list.SetValue("0", "3", 2);
    // The key is the second argument, so this replaces the entry of group 1 and keeps its first
    // place. The entry under key 3 then moves to key 4, which is why removing key 3 finds nothing.
    list.SetValue("7", "a", 3);
    list.LevelUpValue("0", "3", 4);

    EXPECT_EQ(list.KVList, (List<KVPairs>{{"7", "a", 3}, {"0", "4", 4}}));
    EXPECT_EQ(list.GetGroup("a"), 7);
    EXPECT_EQ(list.GetValue("A"), 0);
    EXPECT_FALSE(list.RemoveValueByKey("3"));
}

TEST(KVPairsList, RemovesNeighboursOfAGroup) {
    KVPairsList list;
    for (const char* group : {"BUFF", "BUFF", "EQUIPMENT", "DEBUFF", "DEBUFF"})
        list.KVList.push_back({group, "key", 1});
    // Matching entries stand side by side, so a removal that steps on after erasing would skip the
    // second of each pair.
    list.RemoveValuesByGroup("BUFF", "DEBUFF");
    EXPECT_EQ(list.KVList, (List<KVPairs>{{"EQUIPMENT", "key", 1}}));
}

TEST(Records, AQuantityIsDrawnWithBothEndsIncluded) {
    std::set<int> drawn;
    // With 200 draws from three values, missing one by chance is practically impossible.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(ResourcesData{0, 1, 3}.GetQty());
    EXPECT_EQ(drawn, (std::set{1, 2, 3}));
}

TEST(Records, OddGradesAndStatNamesAreNoErrors) {
    const SO_Equipment piece;
    EXPECT_EQ(&piece.GetResourcesUp(4), &piece.ResourcesUp4);
    // Addresses are compared, so an odd grade must give the very member ResourcesUp0 and not an
    // equal copy.
    for (const int grade : {-1, 0, 5}) EXPECT_EQ(&piece.GetResourcesUp(grade), &piece.ResourcesUp0);

    const auto& nix = Records::Named<SO_CharacterInfo>("NIX");
    EXPECT_EQ(nix.GetOStats("ELEMENT_INDEX"), 8);
    EXPECT_EQ(nix.GetOStats("atk"), 0);
}

TEST(DateText, ReadsWhatItWritesMonthFirst) {
    EXPECT_EQ(ToDateText({2021, 3, 10, 15, 4, 5}), "03/10/2021 15:04:05");
    EXPECT_EQ(FromDateText("03/10/2021 15:04:05"), DateTime(2021, 3, 10, 15, 4, 5));
    EXPECT_EQ(FromDateText(NoDate), DateTime());
}
