/*
 * Supplies the checks and actions from which a subclass builds a fighter's decisions.
 * CheckInputStatus turns the fighter's flags into a busy or free answer and, when free, readies
 * the agent to walk. Movement goes through WalkTo, which feeds both agent and animator, while
 * attacks and skills are gated by the distance kept on the fighter. The aim stored by FaceAlong is
 * shared: LookAhead casts along it, and StopNavMesh turns back to it.
 */
#include "game/ai/AI.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/ai/Movements.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Equipment.h"
#include "game/core/records/SO_Skill.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(AI);

namespace {

constexpr float skillLockSeconds = 3;
constexpr float pushSeconds = 0.3f;
constexpr float threatRadius = 4.5f;
constexpr float sightRadius = 1, sightReach = 1.3f;

// How a circling point leans: see LivingEntity::GetRotationDest.
constexpr float sidestep = 0, spiralIn = -0.9f, spiralOut = 1.5f, driftOut = 0.1f;

}  // namespace

void AI::Describe(Schema<AI>& schema) {
    schema.Field("safeDistance", &AI::safeDistance)
        .Field("attackDistance", &AI::attackDistance)
        .Field("moveDistance", &AI::moveDistance);
}

void AI::OnCreate() {
    LE = Get<LivingEntity>();
    navMeshAgent = Get<NavAgent>();
    // The lock runs from creation and is not renewed when the component is shown again.
    CallLater("DelaySkill", skillLockSeconds, [this] { DelaySkill(); });
}

// Runs at each showing, so it clears a pending attack but keeps a target already chosen. The
// player's side takes the nearest enemy, if there is one; the other side takes the current player.
void AI::InitAI() {
    LE->anim->speed = 1;
    isAttackDelay = false;
    if (LE->FC->isPlayer) {
        LE->FC->isActive = SDB::GM->isPlay;
        if (!LE->cTarget && SDB::GM->nearestEnemy) LE->cTarget = SDB::GM->nearestEnemy->Get<LivingEntity>();
    } else if (!LE->cTarget) {
        LE->cTarget = SDB::GM->currentPlayer;
    }
}

bool AI::CheckTarget() {
    return LE->FC->isPlayer ? LE->CheckTarget_Player() : LE->CheckTarget_Enemy();
}

// The order of the branches is their priority: a fighter both dead and stunned is handled as dead.
// Whatever branch is taken, the answer is busy, except in the last one.
bool AI::CheckInputStatus() {
    const FlagControl& flags = *LE->FC;
    if (!flags.isActive) {
        StopNavMesh();
        LE->StopAction();
        LE->ResetPosition();
    } else if (flags.isDeath) {
        LE->anim->speed = 1;
        StopNavMesh();
        LE->StopAction();
        LE->DamagedAction();
    } else if (flags.isAttacking) {
        // With a ranged weapon nothing is done here, but the fighter still counts as busy.
        if (LE->HasMeleeWeapon()) HoldForBlow();
    } else if (flags.isStun) {
        LE->StopAction();
    } else if (flags.isSkillAuto) {
        LE->StopAction();
        LE->rb->SetFreeze(Freeze::Tilt);
        LookAtNearestEnemy();
    } else if (flags.isDamaged) {
        LE->KnockBack();
        LE->StopAction();
        LE->DamagedAction();
    } else if (flags.isEvade) {
        // CheckForEvade chose this direction before it triggered the skill.
        LE->moveVector = directionToEvade;
        LE->ToggleKinematic(false, pushSeconds, false);
        LookAtNearestEnemy();
    } else {
        // Undoes the non-kinematic state that a melee blow or an evasion asked for, before the
        // agent walks again.
        LE->ToggleKinematic(true, 0, false);
        LE->rb->SetFreeze(Freeze::Tilt);
        navMeshAgent->SetSpeed(LE->SC->GetFinalCharacterStats("MSPEED"));
        if (IsOnMesh()) navMeshAgent->SetStopped(false);
        return false;
    }
    return true;
}

void AI::HoldForBlow() {
    LE->StopAction();
    LE->rb->SetFreeze(Freeze::Tilt);
    LE->ToggleKinematic(false, pushSeconds, true);
    // The player's side turns to the nearest enemy even when its own target is another; the other
    // side turns to its target. With neither, the facing stays.
    const Ref<Node> target = LE->FC->isPlayer ? SDB::GM->nearestEnemy : LE->cTarget ? LE->cTarget->node : nullptr;
    if (target) FaceAlong(target->Position() - LE->Position());
}

void AI::LookAtNearestEnemy() {
    if (LE->FC->isPlayer && SDB::GM->nearestEnemy) LE->playerController->LookAt(SDB::GM->nearestEnemy->Position());
}

bool AI::IsSkillInReach(const Skill& skill) const {
    if (isSkillLock || skill.isCooldown) return false;
    // Only melee skills have a reach to respect; the others pass at any distance.
    return skill.so_Skill->skillType != SkillType::Melee || LE->distance < skill.so_Skill->MeleeRadius;
}

void AI::TriggerSkill0() {
    if (IsSkillInReach(*LE->skill0)) LE->skill0->TriggerSkill();
}

void AI::TriggerSkill1() {
    // With the default safeDistance of 3, a ranged skill is withheld at 3 and allowed at 3.1.
    const bool isTooNear = LE->skill1->so_Skill->skillType == SkillType::Ranged && LE->distance <= safeDistance;
    if (!isTooNear && IsSkillInReach(*LE->skill1)) LE->skill1->TriggerSkill();
}

// A target in the middle of a hit comes before projectiles, and the fighter then backs straight
// away from it. Otherwise a shot within the threat radius prompts the evasion, unless the first
// one found is the fighter's own.
void AI::CheckForEvade() {
    if (!LE->evade || LE->evade->isCooldown) return;
    if (LE->cTarget && LE->cTarget->FC->isHitting) {
        directionToEvade = LE->Position() - TargetPosition();
    } else {
        const List<Ref<Collider>> shots = Physics::OverlapSphere(LE->Position(), threatRadius, Layers::Projectile);
        if (shots.empty() || shots.front()->Get<Projectile>()->Owner_Counter == LE) return;
        directionToEvade = LE->GetEvadeDest();
    }
    LE->evade->TriggerSkill();
}

// Both distance bounds are exclusive: with the defaults, 3 and 20 are refused and 10 is accepted.
// It also tests for a weapon, which KeepCharging, FireWeapon and SwingWeapon take for granted.
bool AI::CheckReadyToShot() const {
    return GetWeapon() && Time::Now() > GetWeapon()->nextShootTime && safeDistance < LE->distance &&
           LE->distance < attackDistance && !LE->FC->isSkillAuto;
}

Ref<Weapon> AI::GetWeapon() const {
    return LE->EC->currentWeapon;
}

void AI::KeepCharging() {
    if (SDB::GM->isPlay && GetWeapon()->so_Weapon->CheckCharge()) GetWeapon()->Charge();
}

void AI::FireWeapon() {
    GetWeapon()->so_Weapon->CheckCharge() ? GetWeapon()->ChargedFire() : GetWeapon()->RapidFire();
}

void AI::SwingWeapon() {
    // In any other animation state the call changes nothing, so it can be repeated until the
    // fighter is ready.
    if (!LE->anim->IsInState("Locomotion")) return;
    LE->isInputCombo = true;
    LE->rb->SetVelocity({});
    LE->StopAction();
    GetWeapon()->MeleeAttack();
}

Vec3 AI::TargetPosition() const {
    return LE->cTarget->Position();
}

// Must come before LookAhead, which casts along the direction stored here.
void AI::FaceAlong(Vec3 aim) {
    direction = Level(aim);
    node->Face(direction);
}

Ref<Collider> AI::LookAhead(float eyeHeight, LayerMask layers) const {
    const Vec3 eye = LE->Position() + Axis::Up * eyeHeight;
    // At a distance of 10 the cast reaches 13, so it can also meet what stands just behind the
    // target.
    const std::optional<Hit> hit = Physics::CastSphere(eye, sightRadius, direction, LE->distance * sightReach, layers);
    return hit ? hit->collider : nullptr;
}

void AI::WalkTo(Vec3 destination) {
    navMeshAgent->SetDestination(destination);
    Movements::AnimateWalk(*LE, *navMeshAgent);
}

void AI::Circle(float modifier, Vec3 fallback) {
    const Vec3 point = LE->GetRotationDest(modifier);
    // The path serves as a test of whether the point can be reached; the agent itself is given
    // just the destination.
    WalkTo(navMeshAgent->FindPath(point, path) ? point : fallback);
}

// With the default distances, a fighter 12 away walks straight in, one 5 away circles with the
// inward lean, and one 2 away sidesteps. If the circling point has no path, it heads for the
// target.
void AI::CloseIn() {
    if (LE->distance >= moveDistance) return WalkTo(TargetPosition());
    Circle(LE->distance < safeDistance ? sidestep : spiralIn, TargetPosition());
}

void AI::KeepAway() {
    if (LE->distance >= moveDistance) return WalkTo(TargetPosition());
    // The fallback leans outward far less, and is walked to without a path test.
    Circle(spiralOut, LE->GetRotationDest(driftOut));
}

void AI::PlayNavMesh() {
    if (!navMeshAgent) return;
    LE->rb->SetFreeze(Freeze::Tilt);
    navMeshAgent->SetEnabled(true);
    navMeshAgent->SetSpeed(LE->SC->GetFinalCharacterStats("MSPEED"));
    // A dead fighter's agent is enabled but not set going again.
    if (!LE->FC->isDeath && IsOnMesh()) navMeshAgent->SetStopped(false);
    Movements::AnimateWalk(*LE, *navMeshAgent);
}

void AI::StopNavMesh() {
    if (navMeshAgent) navMeshAgent->SetVelocity({});
    // CheckInputStatus calls this repeatedly while the fighter is inactive or dead. Leaving early
    // once both values are zero means the turn back to the aim happens when a walk ends, not on
    // every call.
    if (LE->anim->GetFloat("MoveX") == 0 && LE->anim->GetFloat("MoveY") == 0) return;
    LE->anim->SetFloat("MoveX", 0);
    LE->anim->SetFloat("MoveY", 0);
    node->Face(direction);
}

void AI::OnDeath() {
    // Tested before LE->OnDeath, so a fighter already marked dead does not go through it again
    // from here.
    if (LE->FC->isDeath) return;
    LE->OnDeath();
    StopNavMesh();
}
