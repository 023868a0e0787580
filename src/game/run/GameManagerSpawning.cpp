// Bringing enemies in, and keeping track of the living ones.
#include "engine/render/TargetGroup.h"
#include "game/ai/brains/ObjectAI.h"
#include "game/combat/actor/VitalQuad.h"
#include "game/combat/player/Player.h"
#include "game/core/services/OPControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/arena/aRoom.h"

namespace {

// The values of a stage's `indexRandomSpawn`.
enum SpawnPattern { Anywhere, FromRight, FromBothSides };

constexpr float LazySpawnGap = 0.1f;
// With this gap R_FastSpawnBoth brings in two enemies per step, where the lazy routines bring in
// one every 0.1 seconds.
constexpr float FastSpawnGap = 0.01f;
constexpr float EnemyWeight = 0.8f;
constexpr float EnemyRadius = 1;

constexpr int SideCount = 4;
constexpr int FarSide = 1;
constexpr float SlidingShotPeriod = 0.4f;
constexpr float CrowdedShotPeriod = 0.2f;  // when the stage asks for more turrets than there are sides
constexpr float StandingShotPeriod = 1;
constexpr float SlideSpeed = 10;
constexpr float MegaLift = 5;

// The tower's enemies are the newest two kinds, and a new kind comes every ten floors.
constexpr int FloorsPerKind = 10;
constexpr int KindsAtOnce = 2;

constexpr Color PlainOutline{0, 0, 0, 1};
constexpr Color TargetOutline{1.2f, 1.2f, 0, 1};

void Outline(const LivingEntity& fighter, Color color) {
    fighter.cVitalQuad->SetOutline(SDB::vitalQuadOutlineWidth);
    fighter.cVitalQuad->SetOutlineColor(color);
}

}  // namespace

// A StrongEnemy takes precedence over the ordinary list. A LoadEnemyQty of 1 puts a single enemy
// on the boss position whatever the count, and a lower one spawns nothing. The rest follow the
// stage's pattern, and an unknown pattern spawns nothing either.
void GameManager::SpawnWithDelay(int count) {
    const StageInfo& stage = *SDB::cStageInfo;
    if (stage.StrongEnemy) return SpawnStrongEnemy(count);
    if (stage.LoadEnemyQty == 1) return SpawnWithPosition(MG->currentRoom->GetSpawnBossPosition());
    if (stage.LoadEnemyQty < 1) return;
    switch (stage.indexRandomSpawn) {
        case Anywhere: return StartRoutine(R_LazySpawnRandom(count));
        case FromRight: return StartRoutine(R_LazySpawnRight(count));
        case FromBothSides: return StartRoutine(R_LazySpawnBoth(count));
        default: return;
    }
}

// BF is the one case that uses the count, for the crowd around its turret; the others take their
// numbers from the stage or spawn a single enemy. Stage types without a case spawn nothing.
void GameManager::SpawnStrongEnemy(int count) {
    aRoom& room = *MG->currentRoom;
    switch (SDB::stageType) {
        case StageType::EVADE: {
            const int turrets = SDB::GetEnemyQty();
            // Turrets beyond the four sides are made up for by faster fire: a quantity of 3 gives
            // three turrets with a period of 0.4, a quantity of 6 gives four turrets with a period
            // of 0.2.
            const float shotPeriod = turrets > SideCount ? CrowdedShotPeriod : SlidingShotPeriod;
            for (int side = 0; side < std::min(turrets, SideCount); ++side)
                SpawnTurret(room.GetSpawnDoorPosition(side), side, shotPeriod, SlideSpeed);
            break;
        }
        case StageType::BF:
            // A speed of 0 keeps this turret standing. It enters dicAliveEnemy like the crowd,
            // which CheckKill has to reckon with.
            SpawnTurret(room.GetSpawnDoorFrontPosition(FarSide), FarSide, StandingShotPeriod, 0);
            StartRoutine(R_FastSpawnBoth(count));
            break;
        case StageType::ON1: SpawnDuel(); break;
        case StageType::MEGA:
            SpawnFromPool(SDB::cStageInfo->StrongEnemy.Name(), room.GetSpawnMegaPosition() + Axis::Up * MegaLift);
            break;
        default: break;
    }
}

void GameManager::SpawnTurret(Vec3 position, int side, float shotPeriod, float speed) {
    SpawnFromPool(SDB::cStageInfo->StrongEnemy.Name(), position)
        ->Get<ObjectAI>()
        ->SettingValue(side, shotPeriod, speed);
}

void GameManager::SpawnDuel() {
    const StageInfo& stage = *SDB::cStageInfo;
    // Both fighters get their multiplier under the same names, each on their own stats and with
    // their own value from the stage.
    SpawnWithDelayLegendBoss(stage.StrongEnemy.Name())->SC->AddDicMulti("VITAL", "BUFF", "1ON1", stage.foeVitalMulti);
    currentPlayer->SC->AddDicMulti("VITAL", "BUFF", "1ON1", stage.agentVitalMulti);
}

// The spawns here all pass through this method, so that none is missing from dicAliveEnemy, by
// which the win conditions count. An enemy is registered at once, even if its node is not active
// yet; CheckDistance skips it until then.
Ref<Node> GameManager::SpawnFromPool(const std::string& key, Vec3 position) {
    const Ref<Node> enemy = SDB::OP->DelayActivePoolEnemy(key, position);
    AddAliveEnemy(enemy);
    return enemy;
}

void GameManager::SpawnWithPosition(Vec3 position) {
    const StageInfo& stage = *SDB::cStageInfo;
    const Ref<Node> enemy =
        SpawnFromPool(SDB::GetEnemyIndexString(Random::Below(stage.LoadEnemyList.Count())), position);
    // stageBuffValues is read by the same index, so it must be at least as long as stageBuffStats.
    // The index in the name, as in StageBuff0 and StageBuff1, keeps two buffs on the same stat
    // apart.
    for (int index = 0; index < stage.stageBuffStats.Count(); ++index) {
        enemy->Get<LivingEntity>()->SC->AddDicMulti(stage.stageBuffStats[index], "BUFF",
                                                    fmt::format("StageBuff{}", index), stage.stageBuffValues[index]);
    }
}

void GameManager::SpawnWithDelayLegendEnemy() {
    StartRoutine(R_LazySpawnLegendEnemyRandom());
}

void GameManager::SpawnWithPositionLegend(Vec3 position) {
    // With rewardWave at 5 there is one kind, 0. At 10 there are two, 0 and 1. At 25 there are
    // three and the oldest in use is 1, so the pool of kind 0 is dropped and the draw is between 1
    // and 2. Once the list runs out, its last two kinds stay. The list must hold at least one
    // kind.
    const int kinds = std::min(LM->rewardWave / FloorsPerKind + 1, SDB::cStageInfo->LoadEnemyList.Count());
    const int oldest = std::max(0, kinds - KindsAtOnce);
    if (oldest > 0) SDB::OP->DestroyPool(SDB::GetEnemyIndexString(oldest - 1));
    const Ref<Node> enemy = SpawnFromPool(SDB::GetEnemyIndexString(Random::Between(oldest, kinds - 1)), position);
    // It was made, or last died, on a lower floor.
    enemy->Get<LivingEntity>()->SC->InitCharacterStats();
}

// Spawns at once and hands back the fighter, so that SpawnDuel and Next5FloorLegend can adjust its
// stats.
Ref<LivingEntity> GameManager::SpawnWithDelayLegendBoss(const std::string& name) {
    return SpawnFromPool(name, MG->currentRoom->GetSpawnPosition())->Get<LivingEntity>();
}

Routine GameManager::R_LazySpawnRandom(int count) {
    // IsSpawning is asked again after every gap, so a routine still under way stops bringing
    // enemies in once spawning is over. The room is also looked up anew for every enemy.
    for (int spawned = 0; spawned < count && IsSpawning(); ++spawned) {
        SpawnWithPosition(MG->currentRoom->GetSpawnPosition());
        co_await Seconds(LazySpawnGap);
    }
}

Routine GameManager::R_LazySpawnRight(int count) {
    for (int spawned = 0; spawned < count && IsSpawning(); ++spawned) {
        SpawnWithPosition(MG->currentRoom->GetSpawnRightPosition());
        co_await Seconds(LazySpawnGap);
    }
}

Routine GameManager::R_LazySpawnBoth(int count) {
    // Enemies come in pairs, so an odd count is rounded up: 5 brings in 6.
    for (int spawned = 0; spawned < count && IsSpawning(); spawned += 2) {
        SpawnWithPosition(MG->currentRoom->GetSpawnRightPosition());
        co_await Seconds(LazySpawnGap);
        SpawnWithPosition(MG->currentRoom->GetSpawnLeftPosition());
        co_await Seconds(LazySpawnGap);
    }
}

Routine GameManager::R_FastSpawnBoth(int count) {
    for (int spawned = 0; spawned < count && IsSpawning(); spawned += 2) {
        // Unlike in R_LazySpawnBoth, both sides get their enemy in the same step, and the gap
        // follows the pair.
        SpawnWithPosition(MG->currentRoom->GetSpawnRightPosition());
        SpawnWithPosition(MG->currentRoom->GetSpawnLeftPosition());
        co_await Seconds(FastSpawnGap);
    }
}

Routine GameManager::R_LazySpawnLegendEnemyRandom() {
    // The number comes from the stage and not from the caller, so every floor asks for it afresh.
    for (int left = SDB::GetEnemyQty(); left > 0 && IsSpawning(); --left) {
        SpawnWithPositionLegend(MG->currentRoom->GetSpawnPosition());
        co_await Seconds(LazySpawnGap);
    }
}

// The dictionary, the affectors and the target group must list the same enemies. Whatever is added
// here has to be undone in both RemoveAliveEnemy and ClearAliveEnemy.
void GameManager::AddAliveEnemy(Ref<Node> target) {
    dicAliveEnemy[target->Id()] = target;
    MG->AddAffector(target);
    targetGroup->Add(target, EnemyWeight, EnemyRadius);
}

void GameManager::RemoveAliveEnemy(Ref<Node> target) {
    // An enemy that is not in the dictionary is ignored, so a second removal of the same one
    // changes nothing.
    if (!dicAliveEnemy.Remove(target->Id())) return;
    targetGroup->Remove(target);
    MG->RemoceAffector(target);
}

void GameManager::ClearAliveEnemy() {
    // The target group is emptied one enemy at a time, so this has to happen while the dictionary
    // still holds them.
    for (const auto& [id, enemy] : dicAliveEnemy) targetGroup->Remove(enemy);
    dicAliveEnemy.clear();
    MG->ClearAffector();
    nearestEnemy = nullptr;
}

// Chooses the target afresh on every call. Extras are passed over, and a mega boss is taken when
// no other fighter is left to choose.
void GameManager::CheckDistance() {
    if (!isPlay) return;
    Ref<LivingEntity> nearest, mega;
    for (const auto& [id, enemy] : dicAliveEnemy) {
        const Ref<LivingEntity> fighter = enemy->IsActive() ? enemy->Get<LivingEntity>() : nullptr;
        if (!fighter || fighter->FC->isExtraAI) continue;
        if (fighter->FC->isMegaBossAI) {
            mega = fighter;
            continue;
        }
        // Every ordinary fighter goes back to the plain outline first; the target is coloured
        // after the loop, or this line could wipe its colour again. Distances of 0, 7 and 4 in
        // this order make the first, then the second, then the third the nearest.
        Outline(*fighter, PlainOutline);
        // A distance of 0 has not been measured yet.
        const bool isNearer =
            !nearest || nearest->distance == 0 || (fighter->distance > 0 && fighter->distance < nearest->distance);
        if (isNearer) nearest = fighter;
    }
    if (!nearest) nearest = mega;
    nearestEnemy = nearest ? nearest->node : nullptr;
    if (nearest) Outline(*nearest, TargetOutline);
}
