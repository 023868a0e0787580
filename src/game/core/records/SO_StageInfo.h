#pragma once

#include "engine/scene/Template.h"
#include "game/core/hub/StageKinds.h"
#include "game/core/records/Record.h"
#include "game/core/records/ResourcesData.h"

// A size or a place in tiles, written [9, 7] in data.
struct Coord {
    bool operator==(const Coord&) const = default;

    int x = 0, y = 0;
};

void Read(const Data& data, Coord& coord);

// One variant of a stage: a story mode or a grade.
struct StageInfo {
    static void Describe(Schema<StageInfo>& schema);

    Picture sprite;
    TextKey title, desc;  // story stages only
    List<SubMissionType> missionTypeList;
    List<float> missionValueList;
    int energyCost = 0;
    int wave = 0;          // -1 is endless
    int refClearTime = 0;  // the time limit, or for a simulation grade how long the upgrade to it takes
    int targetTime = 0;
    int endureTime = 0;
    // Extra vitality, in multiples of their own: the agent's in a duel, and the opponent's or the tower's bosses'
    float agentVitalMulti = 0, foeVitalMulti = 0;
    int targetQty = 0;
    int indexRandomSpawn = 0;
    int rewardEXP = 0;
    List<ResourcesData> resourceList;  // the price of the upgrade to a simulation grade
    List<ResourcesData> rewardList;

    int mapIndex = 0;
    int oCost = 0;  // the arena's room budget
    Coord roomSize;
    int objectQty = 0;

    bool isTeamAgent = false;
    bool isTrialAgent = false;  // the stage lends the player an agent
    int trialAgentIndex = 0, trialAgentRANK = 0, trialAgentLV = 0, trialAgentSkillLV = 0;

    List<std::string> LoadEnemyList;  // ids
    int LoadEnemyQty = 0;
    int LoadEnemyPoolQty = 0;
    int LoadEnemyRANK = 0, LoadEnemyLV = 0, LoadEnemySkillLV = 0;
    List<std::string> stageBuffStats;
    List<float> stageBuffValues;
    Template StrongEnemy;
    List<Template> BossList;
};

// A stage with its variants.
struct SO_StageInfo {
    static constexpr const char* Folder = "records/stages";
    static void Describe(Schema<SO_StageInfo>& schema);

    std::string name;
    std::string key;  // "chapter-stage" in the story, and "KEY_map" elsewhere
    StageGroup stageGroup = StageGroup::STORY;
    StageType stageType = StageType::SC;
    Template dialogScriptPrefab;
    List<StageInfo> stageInfoList;
};
