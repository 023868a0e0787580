#pragma once

#include "engine/scene/Component.h"

enum class DamagedType;
class AdsManager;
class CenterControl;
class CMControl;
class LivingEntity;
class LogManager;
class MapGenerator;
class MGControl;
class MotionTrail;
class Player;
class TargetGroup;

// The run controller of the hub and of the stage scene. It owns the agents, builds a run and tears it down, spawns and
// tracks the enemies, decides when the run is won or lost, and saves what it earned. It does nothing by the frame:
// deaths, panels and its own routines drive it.
class GameManager : public Component {
public:
    static void Describe(Schema<GameManager>& schema);
    static Ref<GameManager> Instance() { return InstanceOf<GameManager>(); }

    // ---- Agents (GameManager.cpp)

    void InitDicAgent();
    void AddDicAgent(int indexAgent);
    // Puts the selected agent on stage in place of the current one.
    void ChageCharacter();
    bool CheckCurrentPlayerisMelee() const;
    static DamagedType ConvertIndexToType(int indexElement);
    // How much room the camera leaves around the player.
    void SetPlayerRadius(float radius);
    // For developers: gives an agent all its equipment, in memory only.
    Task<> ForceToEquipmentUpgrade(int characterIndex);

    // ---- The frame of a run (GameManager.cpp)

    void InGameBegin() { StartSC(); }
    // Hands the player its controls.
    void InGamePlay();
    void InGameEnd();

    // ---- Enemies (GameManagerSpawning.cpp)

    // Spawns a wave by the stage's pattern.
    void SpawnWithDelay(int count);
    void SpawnWithPosition(Vec3 position);
    // Spawns the common enemies of a tower floor.
    void SpawnWithDelayLegendEnemy();
    void SpawnWithPositionLegend(Vec3 position);
    // One enemy of a pool, at a random spot of the room.
    Ref<LivingEntity> SpawnWithDelayLegendBoss(const std::string& name);
    void AddAliveEnemy(Ref<Node> target);
    void RemoveAliveEnemy(Ref<Node> target);
    void ClearAliveEnemy();
    // Refreshes `nearestEnemy` and outlines its bar.
    void CheckDistance();

    // ---- Winning and losing (GameManagerRules.cpp). A run ends once: after that these do nothing.

    // Applies the stage type's rule, after a death or a broken crate.
    void CheckClear();
    void CheckClearTime();
    void ClearGame();
    void FailGame();
    // Ends the showdown of chapter 4 once its closing dialogue is over.
    void ClearSelinEvent(bool isWin);
    bool HasEnded() const { return hasEnded; }

    // ---- Rewards (GameManagerRewards.cpp)

    // Books the rewards of one cleared wave or floor in the run log.
    void AddReward();
    // Starts to save the booked rewards with their cost. Saves run one after another.
    void TakeReward();
    // Whether the last one has reached the player's rows in memory.
    bool IsRewardPaid() const { return isRewardPaid; }

    Ref<CMControl> CMC;
    Ref<MapGenerator> MG;
    Ref<LogManager> LM;
    Ref<CenterControl> CC;  // only in the hub
    Ref<AdsManager> ADS;
    Ref<MGControl> mgControl;
    Ref<TargetGroup> targetGroup;

    // Each effect's name is the key of its reuse pool.
    Template vitalQuad;
    Template PS_Hit, PS_SpawnEffect, PS_Death_Red, PS_Death_Blue, PS_Death_Yellow;
    List<Template> PS_Mesh;  // by element, from fire
    Ref<MotionTrail> MT_Player, MT_Enemy;

    // The portraits of the story's speakers; a list holds the frames of a blink.
    Picture Profile999, Profile_X;
    List<Picture> Profile_NIX, Profile_TED, Profile_ARI, Profile_XIS, Profile_RINA, Profile_SELIN, Profile_EVAN,
        Profile_EDWIN;
    List<Picture> Profile_Ai, Profile_LUX, Profile_MEGA;

    Ref<Player> currentPlayer;
    OrderedMap<int, Ref<Node>> dicAgentPrefab;  // by agent index
    OrderedMap<int, Ref<Node>> dicAliveEnemy;   // by instance id
    Ref<Node> nearestEnemy;
    bool isPlay = false;
    bool isGetReward = false;  // the time-attack clear has paid

private:
    void OnCreate() override;

    void PutOnStage(Ref<Node> agent);
    void StartSC();
    void EndSC();
    void CreateEnemyPools();
    void CreateEffectPools();
    void BeginCombatUI();
    void EndCombatUI();

    // Nobody more comes once the run is won or lost.
    bool IsSpawning() const { return isPlay && !hasEnded; }
    void SpawnStrongEnemy(int count);
    void SpawnDuel();
    void SpawnTurret(Vec3 position, int side, float shotPeriod, float speed);
    Ref<Node> SpawnFromPool(const std::string& key, Vec3 position);
    Routine R_LazySpawnRandom(int count);
    Routine R_LazySpawnRight(int count);
    Routine R_LazySpawnBoth(int count);
    Routine R_FastSpawnBoth(int count);
    Routine R_LazySpawnLegendEnemyRandom();

    void CheckWave();
    void CheckDestructible();
    void CheckKill();
    void CheckRoomClear();
    void CheckLegend();
    void Next5FloorLegend();
    void InitPlayerPos();
    bool CheckSelinEvent();
    bool CheckTeamWheelClear();
    void DelayLoadNextTeamWheel();
    void RewardAndClear();
    void AddTowerReward();
    Routine R_Finish(Ref<Node> banner);

    Task<> SaveQueuedRewards();
    Task<> SaveRewards();
    void GrantRewards();
    void TakeCost(int waves);

    bool hasEnded = false;
    int queuedSaves = 0;  // with the one under way
    int paidWaves = 0;    // of this run
    bool isRewardPaid = false;
};
