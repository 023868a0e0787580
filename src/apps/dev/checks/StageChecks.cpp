// The stages: that every one a menu asks for exists, can be cleared by its type's rule, and finds its enemies.
#include <set>

#include "apps/dev/Registry.h"
#include "apps/dev/checks/RecordAudit.h"

namespace {

constexpr int MapCount = 5, GradeCount = 5;
constexpr int TowerRewardsPerTier = 3, FloorsPerTier = 20;

// What a menu can ask for under one key: a table for each tab from 0 to tabs - 1, with at least as
// many variants as there are grades. The row for ON1 thus tests six tables for five variants each.
struct MenuStage {
    const char* key;
    int tabs;
    int grades;
};

// CheckStages visits only these rows and the story's tables, so a new menu entry needs a row here
// to be tested.
constexpr MenuStage MenuStages[] = {{"SC", MapCount, GradeCount},
                                    {"CRUSHBOX", MapCount, GradeCount},
                                    {"ON100", MapCount, GradeCount},
                                    {"MEGA", MapCount, GradeCount},
                                    {"ON1", 6, GradeCount},
                                    {"EVADE", 1, GradeCount},
                                    {"BF", 1, GradeCount},
                                    {"LEGEND", 1, 1},
                                    {"CW", 1, 1},
                                    {"CT", 1, 1}};

template <class T>
bool IsUnique(const List<T>& list) {
    // A set drops repeated values, so the sizes differ as soon as one occurs twice. An empty list
    // counts as unique.
    return std::set(list.begin(), list.end()).size() == list.size();
}

void CheckEnemies(const RecordAudit& audit, StageType type, const StageInfo& stage) {
    const DBHelper& db = RecordAudit::Registry();
    // For these two types each listed number is combined with every map, so one entry stands for
    // five enemies and all five must exist. Other types are looked up with map 0 alone.
    const bool followsTheMap = type == StageType::LEGEND || type == StageType::CW;
    // LEGEND is held to the highest rank of all, whatever rank its record gives.
    const int highestRank = type == StageType::LEGEND ? SDB::maxRANK : stage.LoadEnemyRANK;
    for (const std::string& listed : stage.LoadEnemyList) {
        for (int map = 0; map < (followsTheMap ? MapCount : 1); ++map) {
            const int id = EnemyId::Of(map, ToInt(listed));
            // Require hands its condition back, so the record is read only once its id is known to
            // exist.
            if (audit.Require(db.dicEnemyInfo.Contains(id), fmt::format("there is no enemy {}", id)))
                audit.Require(db.dicEnemyInfo[id]->characterDataList.HasIndex(highestRank),
                              fmt::format("enemy {} lacks the rank {}", id, highestRank));
        }
    }
    audit.Require(IsUnique(stage.LoadEnemyList), "it must list each enemy once");
    audit.Require(stage.LoadEnemyPoolQty >= 1, "its pools need at least one enemy");
    audit.Require(stage.LoadEnemySkillLV >= 0 && stage.LoadEnemySkillLV <= MaxSkillLevel &&
                      stage.trialAgentSkillLV <= MaxSkillLevel,
                  "skill levels must be 0 to 10");
    audit.Require(stage.stageBuffStats.Count() == stage.stageBuffValues.Count(), "each buff needs a value");
    const bool needsStrongEnemy =
        List<StageType>{StageType::EVADE, StageType::BF, StageType::ON1, StageType::MEGA}.Contains(type);
    // Comparing two truth values tests both directions: one of the four types without a strong
    // enemy fails, and so does any other type that has one.
    audit.Require(bool(stage.StrongEnemy) == needsStrongEnemy,
                  "exactly the types EVADE, BF, ON1 and MEGA have a strong enemy");
}

void CheckTower(const RecordAudit& audit, const StageInfo& stage) {
    audit.Require(!stage.BossList.empty(), "the tower needs bosses");
    // Waves count from 1, so 1 is taken off before dividing: wave 20 is still in the first tier
    // and needs 3 rewards, while wave 21 opens the second and needs 6.
    audit.Require(stage.rewardList.Count() >= TowerRewardsPerTier * ((stage.wave - 1) / FloorsPerTier + 1),
                  "it needs three rewards for every 20 floors");
    // Looks at the first reward of each group of three, at 0, 3, 6 and so on. Its index is the
    // base from which the resource for each element is reached in steps of StonesPerElement, and
    // each of those must exist.
    for (int first = 0; first < stage.rewardList.Count(); first += TowerRewardsPerTier)
        for (int element = 0; element < Element::Count; ++element)
            audit.RequireResource(stage.rewardList[first].index + Item::StonesPerElement * element);
}

void CheckRule(const RecordAudit& audit, StageType type, const StageInfo& stage) {
    // A wave of 0 fits no type.
    audit.Require(type == StageType::SC ? stage.wave == -1 : stage.wave >= 1,
                  "a simulation has the wave -1, and any other stage at least one");
    audit.Require((stage.targetTime > 0) == (type == StageType::EVADE), "exactly the type EVADE has a target time");
    audit.Require((stage.oCost > 0) == (type == StageType::WIPEOUT), "exactly the type WIPEOUT has further rooms");
    // ON1 needs both multipliers above 0 and LEGEND only the foes'; for the remaining types
    // neither may be above 0.
    audit.Require((stage.agentVitalMulti > 0) == (type == StageType::ON1) &&
                      (stage.foeVitalMulti > 0) == (type == StageType::ON1 || type == StageType::LEGEND),
                  "exactly a duel gives both sides extra vitality, and the tower its bosses");
    // Both bounds are strict: with 30 enemies, a target of 1 to 29 passes and 30 fails.
    if (type == StageType::BF)
        audit.Require(stage.targetQty > 0 && stage.targetQty < stage.LoadEnemyQty,
                      "its target must be fewer than its enemies");
    if (type == StageType::LEGEND) CheckTower(audit, stage);
    // Three waves need six entries. CheckEnemies separately requires that they differ.
    if (type == StageType::CW)
        audit.Require(stage.LoadEnemyList.Count() >= 2 * stage.wave, "it needs two enemies for each wave");
    if (type != StageType::CT) return;
    // Five maps with two bosses each make ten entries, compared as text because the list holds
    // strings.
    for (int map = 0; map < MapCount; ++map)
        for (const int boss : {EnemyId::FirstBoss, EnemyId::SecondBoss})
            audit.Require(stage.LoadEnemyList.Contains(ToText(EnemyId::Of(map, boss))),
                          "it must list both bosses of every map");
}

void CheckStage(const SO_StageInfo& record, int leastVariants) {
    // Logged under the record's own name, since a missing variant has no number to report.
    RecordAudit(record.name)
        .Require(record.stageInfoList.Count() >= leastVariants, "it lacks a mode or grade that its menu offers");
    // Runs over every variant present, including those beyond the least number asked for.
    for (int variant = 0; variant < record.stageInfoList.Count(); ++variant) {
        const StageInfo& stage = record.stageInfoList[variant];
        const RecordAudit audit(fmt::format("{}, variant {}", record.name, variant));
        CheckEnemies(audit, record.stageType, stage);
        CheckRule(audit, record.stageType, stage);
        // The cost is held to the strict rules of a price. A reward below needs only to exist, so
        // it may be a premium coin or a varying quantity.
        audit.RequirePrice(stage.resourceList);
        for (const ResourcesData& reward : stage.rewardList) audit.RequireResource(reward.index);
        // A negative index passes without a lookup; from 0 up it needs a record.
        audit.Require(stage.mapIndex < 0 || RecordAudit::Registry().dicMap.Contains(stage.mapIndex),
                      "its map has no record");
        // What follows holds for story stages alone.
        if (record.stageGroup != StageGroup::STORY) continue;
        audit.Require(stage.missionTypeList.Count() == Story::SubMissionCount && IsUnique(stage.missionTypeList) &&
                          stage.missionValueList.Count() == Story::SubMissionCount,
                      "it needs three different sub-missions with their values");
    }
}

void CheckStages(Playthrough&) {
    const DBHelper& db = RecordAudit::Registry();
    // The tab picks the table, while the grade is a variant inside it, so grades are passed on as
    // the least count.
    for (const auto& [key, tabs, grades] : MenuStages)
        for (int tab = 0; tab < tabs; ++tab) CheckStage(*db.dicStageInfo[DBHelper::MakeStageLoadKey(key, tab)], grades);

    for (int stage = 0; stage < Story::StagesPerChapter; ++stage) {
        // The highest chapter is itself included. Its stages, like those of the chapters before
        // it, need two variants, while the extra chapter's need one.
        for (int chapter = 0; chapter <= SDB::maxChapter; ++chapter)
            CheckStage(*db.dicStoryInfo[DBHelper::MakeStoryLoadKey(chapter, stage)], 2);
        CheckStage(*db.dicStoryInfo[DBHelper::MakeStoryLoadKey(Story::ExtraChapter, stage)], 1);
    }
    // Chapters 0 to maxChapter are maxChapter + 1, and the extra one makes it + 2: a highest
    // chapter of 5 with 10 stages each would give 70 tables. The total exposes surplus tables,
    // which the loops above never visit.
    RecordAudit("story").Require(db.dicStoryInfo.Count() == (SDB::maxChapter + 2) * Story::StagesPerChapter,
                                 "only the chapters 0 to 5 and 1000 have a table for their sub-missions");
}

const Check stages("records.stages", "Every stage's rule, enemies, rewards and sub-missions.", CheckStages);

}  // namespace
