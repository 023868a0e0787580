/*
 * Checks how a run's statistics become a score and a rank, and how met sub-missions are saved. The
 * scoring test overwrites the statistics of one started run row by row, while the mission test
 * feeds in events and ends the run properly.
 */
#include "game/run/RunTest.h"

namespace {

using LogManagerTest = RunTest;

TEST_F(LogManagerTest, ScoresByTheStagesType) {
    // A LEGEND score is 100,000 per wave less the seconds: 93 waves in 400 s give 9,300,000 - 400
    // = 9,299,600, and 110 waves stop at the cap of 10,000,000. CT gives 1000 - 42 = 958. Scores
    // do not fall below 0, and rank 0 is the best.
    const struct {
        StageType type;
        RunStatistics run;
        int score, rank;
    } cases[] = {
        {StageType::WAVE, {.tDMG = 1000, .tDMG_E = 100, .Combo = 10}, 148, 1},
        {StageType::WAVE, {.tDMG = 1000, .Combo = 100}, 340, 0},
        {StageType::WAVE, {.tDMG = 1000, .tDMG_E = 5000}, 0, 3},
        {StageType::EVADE, {.isClear = true, .time = 30}, 105'000, 0},
        {StageType::EVADE, {.isClear = true, .time = 66}, 8000, 1},
        {StageType::EVADE, {.isClear = true, .time = 75}, 0, 3},
        {StageType::EVADE, {.time = 5}, 0, 3},
        {StageType::LEGEND, {.time = 400, .rewardWave = 93}, 9'299'600, 0},
        {StageType::LEGEND, {.time = 900, .rewardWave = 60}, 5'999'100, 2},
        {StageType::LEGEND, {.rewardWave = 110}, 10'000'000, 0},
        {StageType::CT, {.time = 42}, 958, 0},
    };
    Start("0-0");
    for (const auto& [type, run, score, rank] : cases) {
        SDB::stageType = type;
        // Assigns the statistics part alone and leaves the rest of the manager as it is. Fields
        // that a row does not name return to their defaults, so nothing carries over from the row
        // before.
        static_cast<RunStatistics&>(RunLog()) = run;
        // Has to come before ScoreRank is read, because GetScore also sets the rank.
        EXPECT_EQ(RunLog().GetScore(), score);
        EXPECT_EQ(RunLog().ScoreRank, rank) << "at a score of " << score;
    }
}

TEST_F(LogManagerTest, SavesTheSubMissionsThatWereMet) {
    Choose("0-0");
    stage.missionTypeList = {SubMissionType::SCORE, SubMissionType::DESTRUCTIBLE, SubMissionType::HIT};
    stage.missionValueList = {1, 2, 0};
    Start();
    RunLog().CountSideFX(SideFX::DESTRUCTION);
    EXPECT_FALSE(RunLog().GetSubMissionTempComp(1));
    RunLog().CountSideFX(SideFX::DESTRUCTION);
    EXPECT_TRUE(RunLog().GetSubMissionTempComp(1));

    RunLog().AddtDMG(1000);
    RunLog().AddtDMG_E(50);
    // One hit taken breaks the third mission, which allows 0.
    RunLog().AddtHIT_E();
    GM().ClearGame();
    Settle();
    // Starts the game anew, so the mask is read from what was saved. Bit 0 is the first mission:
    // 0b011 means the first two were met and the third was not.
    Restart();
    EXPECT_EQ(DB().GetSubMission(0, 0, 0), 0b011);
}

}  // namespace
