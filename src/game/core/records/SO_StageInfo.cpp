/*
 * Connects stage data to its records and reads the tile pairs they contain. A stage holds the
 * facts shared by its variants, while stageInfoList carries one StageInfo for each variant. The
 * roomSize of a variant is a Coord, which has no schema and is read from a bare list of numbers
 * instead.
 */
#include "game/core/records/SO_StageInfo.h"

// Each list is bound on its own. Nothing here compares the length of missionTypeList with
// missionValueList, or of stageBuffStats with stageBuffValues.
void StageInfo::Describe(Schema<StageInfo>& schema) {
    schema.Field("sprite", &StageInfo::sprite)
        .Field("title", &StageInfo::title)
        .Field("desc", &StageInfo::desc)
        .Field("missionTypeList", &StageInfo::missionTypeList)
        .Field("missionValueList", &StageInfo::missionValueList)
        .Field("energyCost", &StageInfo::energyCost)
        .Field("wave", &StageInfo::wave)
        .Field("refClearTime", &StageInfo::refClearTime)
        .Field("targetTime", &StageInfo::targetTime)
        .Field("endureTime", &StageInfo::endureTime)
        .Field("agentVitalMulti", &StageInfo::agentVitalMulti)
        .Field("foeVitalMulti", &StageInfo::foeVitalMulti)
        .Field("targetQty", &StageInfo::targetQty)
        .Field("indexRandomSpawn", &StageInfo::indexRandomSpawn)
        .Field("rewardEXP", &StageInfo::rewardEXP)
        .Field("resourceList", &StageInfo::resourceList)
        .Field("rewardList", &StageInfo::rewardList)
        .Field("mapIndex", &StageInfo::mapIndex)
        .Field("oCost", &StageInfo::oCost)
        .Field("roomSize", &StageInfo::roomSize)
        .Field("objectQty", &StageInfo::objectQty)
        .Field("isTeamAgent", &StageInfo::isTeamAgent)
        .Field("isTrialAgent", &StageInfo::isTrialAgent)
        .Field("trialAgentIndex", &StageInfo::trialAgentIndex)
        .Field("trialAgentRANK", &StageInfo::trialAgentRANK)
        .Field("trialAgentLV", &StageInfo::trialAgentLV)
        .Field("trialAgentSkillLV", &StageInfo::trialAgentSkillLV)
        .Field("LoadEnemyList", &StageInfo::LoadEnemyList)
        .Field("LoadEnemyQty", &StageInfo::LoadEnemyQty)
        .Field("LoadEnemyPoolQty", &StageInfo::LoadEnemyPoolQty)
        .Field("LoadEnemyRANK", &StageInfo::LoadEnemyRANK)
        .Field("LoadEnemyLV", &StageInfo::LoadEnemyLV)
        .Field("LoadEnemySkillLV", &StageInfo::LoadEnemySkillLV)
        .Field("stageBuffStats", &StageInfo::stageBuffStats)
        .Field("stageBuffValues", &StageInfo::stageBuffValues)
        .Field("StrongEnemy", &StageInfo::StrongEnemy)
        .Field("BossList", &StageInfo::BossList);
}

void SO_StageInfo::Describe(Schema<SO_StageInfo>& schema) {
    schema.Field("key", &SO_StageInfo::key)
        .Field("stageGroup", &SO_StageInfo::stageGroup)
        .Field("stageType", &SO_StageInfo::stageType)
        .Field("dialogScriptPrefab", &SO_StageInfo::dialogScriptPrefab)
        .Field("stageInfoList", &SO_StageInfo::stageInfoList);
}

// Takes the two numbers by position, x before y, so [9, 7] gives x 9 and y 7.
void Read(const Data& data, Coord& coord) {
    const List<Data> numbers = data.AsList();
    // The count is tested before the indexing below, so a list such as [9] or [9, 7, 1] is
    // reported instead of being taken for a pair.
    if (numbers.Count() != 2) data.Expected("two whole numbers");
    coord = {numbers[0].AsInt(), numbers[1].AsInt()};
}
