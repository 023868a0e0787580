/*
 * Turns a fighter's record, level and rank into base stats, lays modifiers over them, and keeps
 * its vital and regeneration. InitCharacterStats stores the unmodified values, and every change of
 * a modifier works its stat out again from those, so a removed modifier leaves no trace in the
 * stat. GetFinalCharacterStats writes the current value, and the vital is filled from "VITAL".
 * GetAgentFinalStat does the same sums without a fighter, so a change to the formula must be made
 * in both places.
 */
#include "game/combat/actor/StatsControl.h"

#include "game/combat/actor/EquipmentControl.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/VitalQuad.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/records/SO_Equipment.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(StatsControl);

namespace {

constexpr float TowerAgentLevelShare = 0.6f;
constexpr float RegenDelay = 5;
constexpr float RegenPeriod = 1;

int LevelOf(const FlagControl& flags) {
    if (flags.isPlayer) return SDB::dbHelper->GetSelectedAgentLV();
    const int level = SDB::GetEnemyLV();
    // Rounding up keeps level 1 at 1. Level 7 gives 4.2, hence 5.
    if (flags.isPlayableAI && SDB::stageType == StageType::LEGEND)
        return CeilToInt(float(level) * TowerAgentLevelShare);
    return level;
}

int RankOf(const FlagControl& flags) {
    return flags.isPlayer ? SDB::dbHelper->GetSelectedAgentRANK() : SDB::GetEnemyRank(flags.isEnemyAI);
}

}  // namespace

void StatsControl::Describe(Schema<StatsControl>& schema) {
    schema.Field("color_Heal", &StatsControl::color_Heal)
        .Field("color_Normal", &StatsControl::color_Normal)
        .Field("color_Fire", &StatsControl::color_Fire)
        .Field("color_Nature", &StatsControl::color_Nature)
        .Field("color_Material", &StatsControl::color_Material)
        .Field("color_Lightning", &StatsControl::color_Lightning)
        .Field("color_Water", &StatsControl::color_Water)
        .Field("color_Crush", &StatsControl::color_Crush)
        .Field("color_Invincible", &StatsControl::color_Invincible)
        .Field("color_InstanceDeath", &StatsControl::color_InstanceDeath)
        .Field("color_Percent", &StatsControl::color_Percent);
}

// The order of the list is that of the stat indices, by which Ostats is read, so moving an entry
// would give its value to another stat. Attack and vital grow with the level: a base of 50 and 4 a
// level make 90 at level 10. Defence and critical chance come from the rank's row alone, and
// `rank` must be a valid index of `characterDataList`.
std::array<float, CharacterStats::ValueCount> StatsControl::BaseValues(const SO_CharacterInfo& info, int level,
                                                                       int rank) {
    const auto levels = static_cast<float>(level);
    const CharacterData& base = info.characterOriginalData;
    const CharacterData& row = info.characterDataList[rank];
    return {
        base.ATK + row.ATK * levels,      row.DEF,     row.CRI,
        base.ASPEED * row.ASPEED,         base.MSPEED, base.VITAL + row.VITAL * levels,
        base.VITALREGEN + row.VITALREGEN, base.MASS,
    };
}

void StatsControl::InitCharacterStats() {
    if (!Owner) Owner = node->GetInParents<LivingEntity>();  // the fighter is created before its parts
    if (!Owner->FC) return;                                  // never shown yet: its creation will build the stats
    indexElement = Owner->soCharacterInfo->characterOriginalData.ELEMENT_INDEX;
    const auto base = BaseValues(*Owner->soCharacterInfo, LevelOf(*Owner->FC), RankOf(*Owner->FC));
    // The loop below starts from Ostats, so they must be filled first. Modifiers already in the
    // lists stay and are applied anew.
    std::ranges::copy(base, characterStats.Ostats.begin());
    for (int stat = 0; stat < CharacterStats::ValueCount; ++stat)
        GetFinalCharacterStats(CharacterStats::StatIntToString(stat));
    SetFinalVitalPoint();
}

float StatsControl::GetAgentFinalStat(int agent, std::string_view name) {
    DBHelper& data = *SDB::dbHelper;
    const int stat = CharacterStats::StatStringToInt(name);
    float base = BaseValues(*data.dicPlayableInfo.At(agent), data.GetAgentLV(agent), data.GetAgentRANK(agent))[stat];
    // Multipliers wait until all slots are read, because a later slot may still add to the base. A
    // base of 100 with pieces of +20 and x0.5 gives 180, whichever slot comes first.
    List<float> multipliers;
    for (int slot = 0; slot < EquipSlot::Count; ++slot) {
        const EquipmentControl::Bonus& bonus = EquipmentControl::BonusOf(slot);
        if (CharacterStats::StatStringToInt(bonus.stat) != stat) continue;
        const float value =
            EquipmentControl::AgentPieceValue(agent, *data.dicEquipment.At(data.GetTargetEquippedKey(agent, slot)));
        if (bonus.isMultiplying)
            multipliers.push_back(value);
        else
            base += value;
    }
    float value = base;  // as GetFinalValue has it
    for (const float multiplier : multipliers) value += base * multiplier;
    return value;
}

// Multipliers are summed, not compounded. A base of 100 with +20, x0.5 and x-0.2 gives 120 + 60 -
// 24 = 156, where compounding would give 144.
float StatsControl::GetFinalValue(int stat, float base) const {
    for (const KVPairs& modifier : plusList[stat].KVList) base += modifier.value;
    float value = base;
    for (const KVPairs& modifier : multiList[stat].KVList) value += base * modifier.value;
    return value;
}

// Stores the result in Cstats as well as returning it, so asking for a stat also brings its stored
// value up to date.
float StatsControl::GetFinalCharacterStats(std::string_view stat) {
    const int index = CharacterStats::StatStringToInt(stat);
    float value = GetFinalValue(index, characterStats.Ostats[index]);
    if (stat == "MSPEED") value = std::max(value, 0.0f);  // slows add up, but never walk a fighter backwards
    return characterStats.Cstats[index] = value;
}

void StatsControl::AddDicPlus(std::string_view stat, const std::string& group, const std::string& key, float value) {
    plusList[CharacterStats::StatStringToInt(stat)].SetValue(group, key, value);
    OnModifierAdded(stat);
}

void StatsControl::AddDicMulti(std::string_view stat, const std::string& group, const std::string& key, float value) {
    multiList[CharacterStats::StatStringToInt(stat)].SetValue(group, key, value);
    OnModifierAdded(stat);
}

// The vital is refilled here and not in GetFinalCharacterStats, which would otherwise heal the
// fighter whenever "VITAL" was read.
void StatsControl::OnModifierAdded(std::string_view stat) {
    GetFinalCharacterStats(stat);
    if (stat == "VITAL") SetFinalVitalPoint();
}

// Does not pass through OnModifierAdded, so after the loss of a "VITAL" modifier Cstats holds the
// new value while `oVitalPoint` holds the old one until the next SetFinalVitalPoint.
void StatsControl::RemoveDicPlus(std::string_view stat, const std::string& key) {
    plusList[CharacterStats::StatStringToInt(stat)].RemoveValueByKey(key);
    GetFinalCharacterStats(stat);
}

void StatsControl::RemoveDicMulti(std::string_view stat, const std::string& key) {
    multiList[CharacterStats::StatStringToInt(stat)].RemoveValueByKey(key);
    GetFinalCharacterStats(stat);
}

// Drops the lasting groups too, such as "EQUIPMENT", so their bonuses are gone until somebody adds
// them again.
void StatsControl::RemoveAll() {
    for (auto* lists : {&plusList, &multiList})
        for (KVPairsList& modifiers : *lists) modifiers.ClearAll();
    InitCharacterStats();
}

void StatsControl::RemoveTempAll() {
    for (auto* lists : {&plusList, &multiList})
        for (KVPairsList& modifiers : *lists) modifiers.RemoveValuesByGroup("BUFF", "DEBUFF");
    Owner->ToggleStaticFX(0, false);  // the buff's effect
    // Rebuilding also refills the vital, so a wounded fighter comes out of this with a full bar.
    InitCharacterStats();
}

void StatsControl::SetFinalVitalPoint() {
    // The cast drops the fraction: 150.7 becomes 150.
    oVitalPoint = cVitalPoint = static_cast<int>(GetFinalCharacterStats("VITAL"));
    RefreshVitalBar();
}

void StatsControl::RefreshVitalBar() const {
    // A maximum of 0, as before the stats are built, shows an empty bar instead of dividing by
    // zero.
    Owner->cVitalQuad->SetVitalPercent(oVitalPoint > 0 ? float(cVitalPoint) / float(oVitalPoint) : 0);
}

// `ratio` is a share of the maximum, not of what is missing. With a maximum of 150, 0.05 heals 7.
void StatsControl::HealVital(float ratio) {
    AddVital(static_cast<int>(float(oVitalPoint) * ratio));
}

// The vital stops at the maximum, but the text shows the whole amount: 20 added to 95 of 100 gives
// 100 and shows 20.
void StatsControl::AddVital(int amount) {
    cVitalPoint = std::min(oVitalPoint, cVitalPoint + amount);
    ShowDamagedText(amount, DamagedType::HEAL, false, Matchup::Neutral);
    RefreshVitalBar();
}

void StatsControl::RegenVital() {
    if (SDB::stageType == StageType::ON1 || SDB::stageType == StageType::LEGEND) return;
    // Must be cleared before the restart, or the new routine would find the fighter relaxed and
    // heal at once, without the wait.
    Owner->FC->isRelax = false;
    RestartRoutine("R_RegenVital", R_RegenVital());
}

// Waits RegenDelay, then heals once every RegenPeriod. At full vital it goes on ticking, and it
// ends when play does, after which only RegenVital starts it again. If `isRelax` is cleared
// meanwhile, the next pass waits anew.
Routine StatsControl::R_RegenVital() {
    while (SDB::GM->isPlay) {
        if (Owner->FC->isRelax) {
            // "VITAL_REGEN" is a ratio of the maximum, as HealVital takes it.
            if (cVitalPoint < oVitalPoint) HealVital(characterStats.GetCStats("VITAL_REGEN"));
            co_await Seconds(RegenPeriod);
        } else {
            co_await Seconds(RegenDelay);
            Owner->FC->isRelax = true;
        }
    }
}
