#pragma once

#include "engine/scene/Component.h"
#include "game/core/hub/StageKinds.h"
#include "game/run/CombatFX.h"

// What is counted anew in every run.
struct RunStatistics {
    bool isClear = false;
    int time = 0;  // whole seconds

    float tDMG = 0;  // dealt
    int tHIT = 0;
    float tDMG_E = 0;  // taken
    int tHIT_E = 0;
    int Combo = 0;
    int MaxCombo = 0;
    int Counter_Defeat = 0;

    int Score = 0;
    int ScoreRank = 0;  // from 0, the best, to 3
    bool isScoreFinal = false;

    int Counter_Skill0 = 0, Counter_Skill1 = 0;
    int Counter_Counter = 0, Counter_Invincible = 0, Counter_Destructible = 0, Counter_CrashWall = 0,
        Counter_CrashBullet = 0;
    int Counter_OverKill = 0, Counter_Critical = 0, Counter_InstantFatal = 0;
    int Counter_Fire = 0, Counter_Nature = 0, Counter_Material = 0, Counter_Lightning = 0, Counter_Water = 0;

    int cWave = -1;      // waves or floors still to clear; -1 without end
    int rewardWave = 0;  // waves or floors cleared

    // From item index to quantity: all of the run, and what a simulation has booked since it last saved.
    OrderedMap<int, int> dicReward, dicCurrentReward;
};

// The record of a run: its clock and time limit, its counters, its score and the story stage's sub-missions. The values
// stay readable after the run's end, until the next one starts.
class LogManager : public Component, public RunStatistics {
public:
    static constexpr int WorstRank = 3;

    static Ref<LogManager> Instance() { return InstanceOf<LogManager>(); }

    void StartLog();
    void ResetLog();
    void EndLog();
    void StartTimer();
    void StopTimer();
    void EndTimer(bool isCleared);
    // Ignores a quantity of 0 or less.
    void AddReward(int key, int qty);

    void AddtDMG(int damage) { tDMG += static_cast<float>(damage); }
    void AddtHIT() { ++tHIT; }
    void AddtDMG_E(int damage) { tDMG_E += static_cast<float>(damage); }
    void AddtHIT_E() { ++tHIT_E; }
    void AddDefeat() { ++Counter_Defeat; }
    // Counts one more hit of the combo.
    void CheckMaxCombo();
    void ResetCombo() { Combo = 0; }
    void UseSkill0();
    void UseSkill1();
    void CountMainFX(MainFX fx);
    void CountSideFX(SideFX fx);
    void CountElement(int indexElement);

    // Damage per hit, dealt and taken.
    int GetaDMG() const;
    int GetaDMG_E() const;
    // The time gone and the time left. Both first clear a run that has lasted its target time.
    std::string GetTimeString();
    std::string GetTimeAttackString();
    // Also sets `Score` and `ScoreRank`, which stand once the run has ended.
    int GetScore();

    // Whether a sub-mission is done, in this run or an earlier one.
    bool GetSubMissionTempComp(int index) const;
    // After a cleared story run: settles the sub-missions and books the counters on the hub's missions, in memory.
    void CheckLogMission();

    int cDestructible = 0;  // props standing in the arena, which count themselves in and out
    int indexCompSM = 0;    // a bit for each sub-mission that is done

private:
    void OnCreate() override;

    Routine R_StartTimer();
    void CheckTimeLimit();
    void ScoreTower();
    void ScoreByTime();
    void ScoreByDamage();
    void ResetSubMission();
    void CheckSubMission(SubMissionType type);
    bool PassesSubMission(SubMissionType type, float value) const;
};
