/*
 * Plays whole stages through the game manager to check how waves are spawned, how a run ends and
 * what it pays. A test picks a stage with Choose, edits the copy, and calls Start, which hands
 * that copy to the game. The tower tests then skip fighting: they set the floor counter, remove
 * the enemies and let the next wave come.
 */
#include "game/run/RunTest.h"

#include "base/Log.h"
#include "game/run/ui/PausePanel.h"

namespace {

using GameManagerTest = RunTest;

// Matches by prefix, so a name that merely begins with the given one counts too: "Enemy1" would
// also find "Enemy10".
int CountNamed(const std::string& prefix) {
    return static_cast<int>(std::ranges::count_if(
        SDB::GM->dicAliveEnemy, [&](const auto& entry) { return entry.second->Name().starts_with(prefix); }));
}

TEST_F(GameManagerTest, SpawnsAWaveByTheStagesPattern) {
    // The number asked for is not always the number spawned: pattern 2 turns 5 into 6, pattern 3
    // spawns none, and EVADE_0 cuts 7 down to 4, the pool size set below, though 0-1 still gets 5
    // from the same pool.
    const struct {
        const char* key;
        int pattern, qty, expected;
    } cases[] = {{"0-1", 0, 5, 5}, {"0-1", 1, 5, 5},  {"0-1", 2, 5, 6},     {"0-1", 3, 5, 0},    {"0-1", 0, 1, 1},
                 {"0-1", 0, 0, 0}, {"BF_0", 0, 6, 7}, {"EVADE_0", 0, 3, 3}, {"EVADE_0", 0, 7, 4}};
    for (const auto& [key, pattern, qty, expected] : cases) {
        Choose(key);
        // Edits belong between Choose, which overwrites the stage with a fresh copy, and Start,
        // which passes it on.
        stage.indexRandomSpawn = pattern;
        stage.LoadEnemyQty = qty;
        stage.LoadEnemyPoolQty = 4;
        Start();
        RunSeconds(1);
        EXPECT_EQ(GM().dicAliveEnemy.Count(), expected)
            << key << ", pattern " << pattern << ", " << qty << " asked for";
    }
}

TEST_F(GameManagerTest, AimsAtTheNearestEnemy) {
    Start("0-1");
    RunSeconds(3.5f);
    GM().CheckDistance();
    const float nearest = GM().nearestEnemy->Get<LivingEntity>()->distance;
    for (const auto& [id, enemy] : GM().dicAliveEnemy) EXPECT_LE(nearest, enemy->Get<LivingEntity>()->distance);
    GM().ClearAliveEnemy();
    // With no enemy left, the search must drop its old target and not keep a removed one.
    GM().CheckDistance();
    EXPECT_FALSE(GM().nearestEnemy);
}

TEST_F(GameManagerTest, ARunEndsAndPaysOnce) {
    Start("0-5");
    // No crates left to destroy is what lets CheckClear end this run.
    RunLog().cDestructible = 0;
    GM().CheckClear();
    const int coins = RunLog().dicReward.At(Item::Coin);
    // The run is already over, so these three calls must change nothing: neither more coins nor a
    // failure in place of the clear.
    GM().CheckClear();
    GM().ClearGame();
    GM().FailGame();
    Settle();
    EXPECT_TRUE(RunLog().isClear);
    EXPECT_EQ(RunLog().dicReward.At(Item::Coin), coins);
    EXPECT_EQ(DB().GetAccountEXP(), stage.energyCost);
}

TEST_F(GameManagerTest, TheTowerGrowsWithItsFloors) {
    Choose("LEGEND_0");
    stage.BossList = {Template("EnemyTED")};
    Start();
    // Sets the counter one below the floor, so that the clear counts for the floor itself, and
    // empties the rewards, so that only this floor's remain to be checked. Four seconds are enough
    // for the next wave to stand.
    const auto clearFloor = [](int floor) {
        RunLog().rewardWave = floor - 1;
        RunLog().dicReward.clear();
        RemoveEnemies();
        RunSeconds(4);
    };

    // Clearing a floor brings the enemies of the next: one boss after floor 4, two after 49 and
    // three after 99.
    clearFloor(4);
    EXPECT_EQ(CountNamed("EnemyTED"), 1);
    clearFloor(25);
    EXPECT_EQ(RunLog().dicReward.At(Item::Coin), 2500);
    EXPECT_TRUE(RunLog().dicReward.Contains(stage.rewardList[3].index + DB().GetElementStoneIndex()));

    clearFloor(41);
    const auto kind = [](int slot) { return "Enemy" + SDB::GetEnemyIndexString(slot); };
    // The two kinds together must make up the whole wave, so an enemy from another slot breaks the
    // equality.
    EXPECT_EQ(CountNamed(kind(3)) + CountNamed(kind(4)), GM().dicAliveEnemy.Count());
    const StatsControl& stats = *GM().dicAliveEnemy.begin()->second->Get<LivingEntity>()->SC;
    const SO_CharacterInfo& enemy = *GM().dicAliveEnemy.begin()->second->Get<LivingEntity>()->soCharacterInfo;
    EXPECT_GE(stats.oVitalPoint, enemy.characterDataList[4].VITAL * static_cast<float>(SDB::GetEnemyLV()));

    clearFloor(49);
    EXPECT_EQ(CountNamed("EnemyTED"), 2);
    clearFloor(99);
    EXPECT_EQ(CountNamed("EnemyTED"), 3);
}

TEST_F(GameManagerTest, NoBossComesOnceTheTowerRunHasEnded) {
    Choose("LEGEND_0");
    stage.BossList = {Template("EnemyTED")};
    Start();
    RunLog().rewardWave = 3;
    RemoveEnemies();
    // Stops between the clear and the boss's arrival, so that FailGame meets a spawn that is still
    // pending.
    RunSeconds(1.4f);
    GM().FailGame();
    RunSeconds(3);
    EXPECT_EQ(CountNamed("EnemyTED"), 0);
    EXPECT_TRUE(GM().dicAliveEnemy.empty());
}

TEST_F(GameManagerTest, LeavingFromThePauseSpawnsNothingFromTheHubsStage) {
    // The hub's stage stands in as soon as the player leaves, while the run lives to the end of the frame. Left on
    // any frame of the count or of the first wave's arrival, the run must not go on to spawn.
    for (int frames = 100; frames < 160; frames += 1) {
        Choose("0-1");
        SDB::SetStageInfo(record->stageGroup, record->stageType, stage);
        // Loads the scene directly, because Start would return only after the count-down, and the
        // early frames are wanted here.
        LoadScene("__PLAY");
        RunFrames(frames);
        SDB::UM->pausePanel->OnPause();
        RunFrames(1);
        SDB::UM->pausePanel->OnExit();
        RunFrames(2);
        EXPECT_EQ(Join(Log::TakeErrors(), "; "), "") << "left after " << frames << " frames";
    }
}

}  // namespace
