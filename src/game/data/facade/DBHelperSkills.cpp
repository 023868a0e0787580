// Skill levels, and the numbers that fighters get from them.
#include "game/combat/actor/EquipmentControl.h"
#include "game/combat/actor/FlagControl.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/SkillValues.h"
#include "game/combat/weapons/Weapon.h"
#include "game/data/facade/DBHelper.h"

namespace {

// The range test relies on the order of the Element values from Fire to Water. Water's effect is
// 0.7, the others in the range have 0.1 and the rest 0. Chance and extent do not use the test, so
// an enemy without an element still gets 0.3 and 2.
float PlainEnemyElementValue(int element, int rank) {
    const bool hasElement = element >= Element::Fire && element <= Element::Water;
    switch (rank) {
        case ElementValue::Chance: return 0.3f;
        case ElementValue::Effect: return element == Element::Water ? 0.7f : hasElement ? 0.1f : 0;
        case ElementValue::Extent: return element == Element::Nature ? 6 : element == Element::Material ? 0.5f : 2;
        default: return 0;
    }
}

// Ordinary enemies have no skill table. The attack radius comes from the weapon in hand, the
// element numbers from the character's data, and every other line gives 0.
float PlainEnemyValue(const LivingEntity& enemy, SkillLine line, int rank) {
    if (line == SkillLine::Attack && rank == ShotValue::Radius) return enemy.EC->currentWeapon->so_Weapon->AtkEXRadius;
    if (line == SkillLine::Element)
        return PlainEnemyElementValue(enemy.soCharacterInfo->characterOriginalData.ELEMENT_INDEX, rank);
    return 0;
}

}  // namespace

std::string DBHelper::MakeSkillKey(int agent, int type) {
    return fmt::format("S{}_{}", agent, type);
}

std::string DBHelper::MakeSkillRankKey(int agent, int type, int rank) {
    return fmt::format("S{}_{}_{}", agent, type, rank);
}

// An unknown rank falls back to position 0, so GetSkillRankData needs a list with at least one
// entry.
int DBHelper::ConvertRankToIndex(const SO_Skill& skill, int rank) {
    for (int position = 0; position < skill.skillRankList.Count(); ++position)
        if (skill.skillRankList[position].indexRank == rank) return position;
    return 0;
}

const SkillData& DBHelper::GetSkillRankData(const SO_Skill& skill, int rank) {
    return skill.skillRankList[ConvertRankToIndex(skill, rank)];
}

int DBHelper::GetSelectedAgentSkillLV(int type, int rank) {
    return LoadDBtoInt(SelectedInfoTable(), GetSkillRankKey(type, rank), "0");
}

// Raises one rank only. The total in LV_SKILL is a column of its own, moved by
// UpdateSelectedAgentTotalSkillLV, so the two have to be called together to stay in step.
void DBHelper::UpdateSelectedAgentSkillLV(int type, int rank) {
    AddToColumn(SelectedInfoTable(), GetSkillRankKey(type, rank), "0", 1);
}

void DBHelper::UpdateSelectedAgentTotalSkillLV() {
    AddToColumn(SelectedInfoTable(), "LV_SKILL", "0", 1);
}

int DBHelper::TestGetTargetAgentTotalSkillLV(int agent) {
    return LoadDBtoInt(Table::AgentInfo(agent), "LV_SKILL", "0");
}

void DBHelper::TestSetTargetSkillLV(int agent, int type, int rank, int value) {
    SaveDB(Table::AgentInfo(agent), MakeSkillRankKey(agent, type, rank), value);
    // A value of 0 clears the agent's total; any other is added to it, so a total of 4 and a value
    // of 3 give 7.
    SaveDB(Table::AgentInfo(agent), "LV_SKILL", value == 0 ? 0 : TestGetTargetAgentTotalSkillLV(agent) + value);
}

// The order of the cases matters: a trial agent is also a player, but must use its own index and
// the stage's level, not the selected agent and the saved levels.
float DBHelper::GetSkillFinalValue(const LivingEntity& entity, int type, int rank) {
    const auto valueAt = [&](int agent, int level) {
        // The level is the index into SkillValue, so level 0 reads the first entry and a level
        // past the end has no value. The skill must exist in listDicSkill.
        return GetSkillRankData(*listDicSkill[MakeSkillKey(agent, type)], rank).SkillValue[level];
    };
    if (entity.FC->isPlayer && SDB::cStageInfo->isTrialAgent)
        return valueAt(entity.soCharacterInfo->index, SDB::cStageInfo->trialAgentSkillLV);
    if (entity.FC->isPlayer) return valueAt(GetSelectedAgentIndex(), GetSelectedAgentSkillLV(type, rank));
    if (entity.FC->isPlayableAI) return valueAt(entity.soCharacterInfo->index, SDB::GetEnemySkillLV());
    return PlainEnemyValue(entity, static_cast<SkillLine>(type), rank);
}

std::string DBHelper::GetSkillCurrentValueString(int level, int type, int rank) {
    const SkillData& perk = GetSkillRankData(*listDicSkill[GetSkillKey(type)], rank);
    const float value = perk.SkillValue[level];
    // Percentages are stored as fractions: 0.25 becomes 25 with a % sign.
    return perk.isPercent ? ToText(value * 100) + "%" : ToText(value);
}
