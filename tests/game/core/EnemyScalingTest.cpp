/*
 * Checks how the enemies' level, rank, skill level, number and kind are worked out from the stage
 * type and progress. Play writes both into the shared SDB state, and the getters are then asked
 * without a fight being started, so it has to be called before them.
 */
#include <set>

#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/support/SignedInTest.h"

class EnemyScaling : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        LoadScene("__MAIN");
        Settle();
        // All ten entries are alike, so the result does not depend on which week is read.
        DB().chartWeekMapList.assign(10, {3, 1, 4});
    }

    void Play(StageType type, int clearedWaves) {
        SDB::SetStageInfo(StageGroup::TRAINING, type, stage);
        SDB::GM->LM->rewardWave = clearedWaves;
    }

    const StageInfo stage{
        .LoadEnemyList = {"0", "1", "2", "3"}, .LoadEnemyQty = 6, .LoadEnemyRANK = 3, .LoadEnemyLV = 7};
};

TEST_F(EnemyScaling, TheTowerGrowsByItsFloors) {
    // The rows fit a level of 1 plus 7 for each five full floors: 41 floors give 8 * 7 + 1 = 57.
    // Rank and skill rise after each tenth floor, so 10 still gives 0 and 11 gives 1 and 2, and
    // they stop at 4 and 10.
    const struct {
        int floors, level, rank, skill;
    } cases[] = {{0, 1, 0, 0},   {4, 1, 0, 0},   {5, 8, 0, 0},    {10, 15, 0, 0},
                 {11, 15, 1, 2}, {41, 57, 4, 8}, {51, 71, 4, 10}, {99, 134, 4, 10}};
    for (const auto& [floors, level, rank, skill] : cases) {
        Play(StageType::LEGEND, floors);
        EXPECT_EQ((List<int>{SDB::GetEnemyLV(), SDB::GetEnemyRank(false), SDB::GetEnemySkillLV()}),
                  (List<int>{level, rank, skill}))
            << floors;
        // Asked with true, the rank is the stage's own 3 on each floor.
        EXPECT_EQ(SDB::GetEnemyRank(true), 3);
    }
}

TEST_F(EnemyScaling, TheTeamModesFollowTheWeeksMapAndTheLeague) {
    DB().SetAccountLV(11);
    Play(StageType::CW, 1);
    std::set<std::string> spawned;
    // The index is drawn at random, so it is drawn often enough for both values to turn up.
    for (int draw = 0; draw < 50; ++draw) spawned.insert(SDB::GetEnemyIndexString(0));
    EXPECT_EQ(spawned, (std::set<std::string>{"302", "303"}));
    EXPECT_EQ(SDB::GetEnemyQty(), 16);
    EXPECT_EQ(SDB::GetEnemyLV(), 57);

    Play(StageType::CT, 0);
    SDB::SavedIndexTrack = 2;
    EXPECT_EQ(SDB::GetEnemyIndexString(1), "409");  // the track's row is 1 in this week
    EXPECT_EQ(SDB::GetEnemyIndexForCreatePool(1), 1);
}
