// Whom a fighter fights, and which way it faces and moves.
#include "base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/ai/AI.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/run/GameManager.h"
#include "game/run/arena/MapGenerator.h"

namespace {

// Compared with the target's world height, not with its height above this fighter.
constexpr float HighestTarget = 5;
constexpr float IndicatorDistance = 5;  // nearer enemies need no arrow
constexpr float RestYaw = 180;          // towards the camera

}  // namespace

// Falls back on the player when no target is set. A target above HighestTarget ends the check at
// once, so `distance`, `backwardPosition`, the indicator and the nav mesh keep the state of the
// last full check.
bool LivingEntity::CheckTarget_Enemy() {
    if (!cTarget) cTarget = SDB::GM->currentPlayer;
    if (cTarget->Position().y > HighestTarget) return false;

    distance = Distance(Position(), cTarget->Position());
    // The target mirrored through this fighter: standing at (2, 0, 0) with the target at (5, 0, 0)
    // gives (-1, 0, 0), as far behind as the target is ahead.
    backwardPosition = Level(2.0f * Position() - cTarget->Position());
    const bool isTargetGone = cTarget->FC->isDeath || cTarget->FC->isHide;
    if (isTargetGone) StopNavMesh();
    const bool canFight = !isTargetGone && FC->isActive && !FC->isDeath;
    CheckIndicator(canFight && distance > IndicatorDistance);
    return canFight;
}

// Relies on GameManager's choice of the nearest enemy. Without one, `cTarget` and `distance` keep
// their old values, so callers must go by the result.
bool LivingEntity::CheckTarget_Player() {
    if (!SDB::GM->nearestEnemy) {
        WalkToNextRoom();
        return false;
    }
    PlayNavMesh();
    cTarget = SDB::GM->nearestEnemy->Get<LivingEntity>();
    distance = Distance(Position(), cTarget->Position());
    backwardPosition = 2.0f * Position() - cTarget->Position();
    return true;
}

void LivingEntity::WalkToNextRoom() {
    const Vec3 room = SDB::GM->MG->GetUnClearRoomPosition();
    // A zero position stands for no room left to clear. A shut door, below, leaves the nav mesh as
    // it is instead of stopping it.
    if (IsZero(room)) return StopNavMesh();
    if (!SDB::GM->MG->isDoorOpen) return;
    PlayNavMesh();
    rb->SetKinematic(false);
    playerController->LookAt(room);
    if (ai) ai->navMeshAgent->SetDestination(room);
}

void LivingEntity::PlayNavMesh() {
    if (ai) ai->PlayNavMesh();
}

void LivingEntity::StopNavMesh() {
    if (ai) ai->StopNavMesh();
}

void LivingEntity::CheckIndicator(bool isOn) {
    if (IndicatorChild) IndicatorChild->SetShown(isOn);
}

void LivingEntity::LookAt(Vec3 direction) {
    if (!FC->isPlayer || IsZero(direction)) return;
    // The controller takes a point in the world, so the direction is added to the fighter's place.
    directionLookAt = Position() + direction;
    playerController->LookAt(directionLookAt);
}

// Undoes the fighter's yaw, so a world vector along its facing comes out pointing the way a
// fighter of yaw 0 faces.
Vec3 LivingEntity::Transformation(Vec3 vector) const {
    return FromYaw(-node->Yaw()) * Level(vector);
}

// A quarter turn of `away` gives the sidestep, and `modifier` bends it outwards, or inwards when
// negative. With `away` (3, 0, 0) and 0.5, the offset is (1.5, 0, -3). Needs a target.
Vec3 LivingEntity::GetRotationDest(float modifier) const {
    const Vec3 away = Level(Position() - cTarget->Position());
    return Position() + Vec3(away.z, 0, -away.x) + away * modifier;
}

// An offset, not a place. It is levelled after normalizing, so a steep random direction gives a
// short step.
Vec3 LivingEntity::GetEvadeDest() const {
    return Level(Normalized(Random::InSphere()));
}

// The length varies with the source, so callers who need a unit vector must normalize it, as
// GetMeleeAttackDirection does.
Vec3 LivingEntity::GetForwardDirection() const {
    if (SDB::GM->nearestEnemy) return SDB::GM->nearestEnemy->Position() - Position();
    const bool hasMuzzle = EC->currentWeapon && EC->currentWeapon->tr_Spot;
    const Vec3 toMuzzle = hasMuzzle ? EC->currentWeapon->tr_Spot->Position() - Position() : Vec3{};
    // A muzzle straight above or below the fighter's origin gives no heading.
    return IsZero(Level(toMuzzle)) ? node->Forward() : toMuzzle;
}

Vec3 LivingEntity::GetMeleeAttackDirection() const {
    if (!FC->isPlayer) return Normalized(Level(SDB::GM->currentPlayer->Position() - Position()));
    return Normalized(Level(IsZero(moveVector) ? GetForwardDirection() : moveVector));
}

void LivingEntity::DamagedAction() {
    // Taking the fighter's own height keeps it upright as it turns.
    lastImpactPos.y = Position().y;
    node->LookAt(lastImpactPos);
}

// The fallen are left where they fell, until they revive.
void LivingEntity::ResetPosition() {
    if (!FC->isPlayer || FC->isDeath || !CheckPosition()) return;
    node->SetPosition(RestPosition);
    node->SetYaw(RestYaw);
}

// True means out of place: the height or the rotation differs from rest.
bool LivingEntity::CheckPosition() const {
    return Position().y != RestPosition.y || node->Rotation() != FromYaw(RestYaw);
}
