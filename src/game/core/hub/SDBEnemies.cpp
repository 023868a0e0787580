// How the tower and the team modes scale the enemies that their stage lists.
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"

namespace {

constexpr int FloorsPerLevelStep = 5;
constexpr int FloorsPerRank = 10;
constexpr int TowerQtySpread = 4;
constexpr int LevelsPerLeague = 50;
constexpr int WheelQtyPerWave = 10;

// Reads the running battle, so the tower and wheel branches below need a scene that has a game
// manager.
int ClearedWaves() {
    return SDB::GM->LM->rewardWave;
}

// The rank rises one wave after each full ten: 10 cleared waves give 9 / 10 = 0, and 11 give 10 /
// 10 = 1. It has no upper limit here; the callers cap it.
int TowerRank() {
    return std::max(ClearedWaves() - 1, 0) / FloorsPerRank;
}

int ListedId(int position) {
    return ToInt(SDB::cStageInfo->LoadEnemyList[position]);
}

}  // namespace

int SDB::GetEnemyLV() {
    const int level = cStageInfo->LoadEnemyLV;
    // The listed level is a step here, not a start: with a level of 3, 12 cleared waves give 3 * 2
    // + 1 = 7, and fewer than 5 waves give 1.
    if (stageType == StageType::LEGEND) return level * (ClearedWaves() / FloorsPerLevelStep) + 1;
    if (stageType == StageType::CW || stageType == StageType::CT)
        return level + LevelsPerLeague * dbHelper->GetMyLeague();
    return level;
}

// In the tower, only enemies asked for with isEnemyAI false climb with the waves; the others keep
// the stage's own rank. The cap of 4 is reached at 41 cleared waves.
int SDB::GetEnemyRank(bool isEnemyAI) {
    return stageType == StageType::LEGEND && !isEnemyAI ? std::min(TowerRank(), maxRANK) : cStageInfo->LoadEnemyRANK;
}

int SDB::GetEnemySkillLV() {
    return stageType == StageType::LEGEND ? std::min(2 * TowerRank(), MaxSkillLevel) : cStageInfo->LoadEnemySkillLV;
}

// The tower's quantity is drawn anew on every call, so a caller that needs one figure for a wave
// must keep the result.
int SDB::GetEnemyQty() {
    const int qty = cStageInfo->LoadEnemyQty;
    if (stageType == StageType::LEGEND)
        return qty + ClearedWaves() / FloorsPerLevelStep + Random::Between(0, TowerQtySpread);
    if (stageType == StageType::CW) return qty + WheelQtyPerWave * ClearedWaves();
    return qty;
}

int SDB::GetMapIndex() {
    switch (stageType) {
        case StageType::LEGEND: return dbHelper->CurrentWeekIndex % Element::Count;
        case StageType::CW: return dbHelper->GetTeamWheelMapIndex(SavedIndexWheel);
        case StageType::CT: return dbHelper->GetTeamTrackMapIndex(SavedIndexTrack);
        default: return cStageInfo->mapIndex;
    }
}

std::string SDB::GetEnemyIndexString(int position) {
    if (stageType == StageType::CT) return ToText(dbHelper->GetTeamTrackEnemyIndex(GetMapIndex()));
    // Each wave of the wheel has its own pair of kinds.
    if (stageType == StageType::CW) position = 2 * ClearedWaves() + Random::Below(2);
    // Goes through the pool's function so that the id to spawn is formed in the same way as the id
    // that was pooled.
    return ToText(GetEnemyIndexForCreatePool(position));
}

// In the tower and the wheel the map is part of the id, so a change of map changes the enemies
// too; other types pass 0 in its place.
int SDB::GetEnemyIndexForCreatePool(int position) {
    const bool followsTheMap = stageType == StageType::LEGEND || stageType == StageType::CW;
    return EnemyId::Of(followsTheMap ? GetMapIndex() : 0, ListedId(position));
}
