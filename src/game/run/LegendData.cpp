/*
 * Runs the perk offer of the tower: a fixed table gives each perk its bonus per level, its highest
 * level and the agents it suits. ResetData fills the offer and sets every level to 0, and it has
 * to run before a perk is picked. GetShuffleLegendList then hands out the offer, and LevelUpLegend
 * takes a position in that same order. Stat perks go straight into the player's stats, while the
 * others are read back through GetLegendFinalValue.
 */
#include "game/run/LegendData.h"

#include "game/combat/player/Player.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"

namespace {

// Which agents have a use for a perk.
enum class Use { All, Ranged, FlyingShots };

struct Perk {
    LegendSkill skill;
    float perLevel;
    int maxLevel = 5;
    Use use = Use::All;
    bool isStat = false;

    std::string Name() const { return std::string(EnumName(skill)); }
};

using enum LegendSkill;

// In the order of a new player's first offer.
constexpr Perk Perks[] = {
    {.skill = MULTISHOT, .perLevel = 1, .maxLevel = 2, .use = Use::Ranged},
    {.skill = HOMING, .perLevel = 5, .use = Use::FlyingShots},
    {.skill = BOUNCE, .perLevel = 1, .use = Use::FlyingShots},
    {.skill = ATK, .perLevel = 0.4f, .isStat = true},
    {.skill = DEF, .perLevel = 0.1f, .isStat = true},
    {.skill = VITAL, .perLevel = 0.8f, .isStat = true},
    {.skill = ASPEED, .perLevel = -0.12f, .use = Use::Ranged, .isStat = true},
    {.skill = MSPEED, .perLevel = 0.15f, .isStat = true},
    {.skill = SKILL0, .perLevel = 0.3f},
    {.skill = SKILL1, .perLevel = 0.3f},
    {.skill = PROJECTILEMASS, .perLevel = 0.4f, .use = Use::Ranged},
    {.skill = ELEMENT0, .perLevel = 0.4f},
    {.skill = ELEMENT1, .perLevel = 0.4f},
    {.skill = TRIGGER, .perLevel = 0.2f},
    {.skill = HEAL, .perLevel = 1},
};

// Up to this account level the first cards are not shuffled.
constexpr int NewPlayerLevel = 3;

// Returns null for a name outside the table, such as CRI or PENETRATE. CheckStats allows for that;
// LevelUpLegend looks up names from the offer, which come from the table.
const Perk* FindPerk(std::string_view name) {
    const auto found = std::ranges::find(Perks, name, [](const Perk& perk) { return EnumName(perk.skill); });
    return found == std::end(Perks) ? nullptr : found;
}

bool SuitsPlayer(Use use) {
    if (use == Use::All) return true;
    if (SDB::GM->CheckCurrentPlayerisMelee()) return false;
    const int agent = SDB::dbHelper->GetSelectedAgentIndex();
    // RINA and SELIN count as ranged, yet get no perks for flying shots.
    return use == Use::Ranged || (agent != Agent::RINA && agent != Agent::SELIN);
}

}  // namespace

void LegendData::ResetData() {
    legendList.clear();
    kvsList.ClearAll();
    for (const Perk& perk : Perks) {
        if (SuitsPlayer(perk.use)) legendList.push_back(perk.Name());
        // Perks that do not suit the agent are entered too, at level 0, so that a lookup by name
        // finds them and yields no bonus.
        kvsList.SetValue("0", perk.Name(), perk.perLevel);
    }
}

const List<std::string>& LegendData::GetShuffleLegendList() {
    // Shuffles the member itself and not a copy, because LevelUpLegend's index refers to the order
    // last shown.
    if (SDB::dbHelper->GetAccountLV() > NewPlayerLevel || SDB::GM->LM->rewardWave > 0) SDB::ShuffleList(legendList);
    return legendList;
}

void LegendData::LevelUpLegend(int index) {
    const Perk& perk = *FindPerk(legendList[index]);
    StatsControl& stats = *SDB::GM->currentPlayer->SC;
    // HEAL gains no level, so it stays in the offer however often it is taken.
    if (perk.skill == HEAL) return stats.HealVital(1);

    const std::string name = perk.Name();
    const int level = GetLegendLV(name) + 1;
    kvsList.GetPairs(name)->group = ToText(level);
    // Passes the whole bonus and not the step: ATK at level 3 gives 0.4 * 3 = 1.2.
    if (perk.isStat) stats.AddDicMulti(name, "LEGEND", name, perk.perLevel * static_cast<float>(level));
    // MULTISHOT leaves the offer at level 2, the others at 5. The perk refers to the fixed table,
    // so removing the name does not touch it.
    if (level >= perk.maxLevel) legendList.RemoveAt(index);
}

int LegendData::GetLegendLV(const std::string& key) const {
    return kvsList.GetGroup(key);
}

bool LegendData::CheckStats(const std::string& key) {
    const Perk* perk = FindPerk(key);
    return perk && perk->isStat;
}

float LegendData::GetLegendFinalValue(const std::string& key) const {
    // A stat perk already works through the player's stats, and a value here would let it count
    // twice. HOMING at level 3 gives 5 * 3 = 15.
    if (SDB::stageType != StageType::LEGEND || CheckStats(key)) return 0;
    return kvsList.GetValue(key) * static_cast<float>(GetLegendLV(key));
}

float LegendData::GetLegendNextValue(const std::string& key) const {
    if (SDB::stageType != StageType::LEGEND) return 0;
    return kvsList.GetValue(key) * static_cast<float>(GetLegendLV(key) + 1);
}
