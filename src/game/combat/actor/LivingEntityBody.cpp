// Who moves a fighter's body (its brain, the player, a push or a skill), and the pushes themselves.
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/ai/AI.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/player/PlayerController.h"
#include "game/core/hub/SDB.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/ui/UICOMBAT.h"

namespace {

constexpr float CrashSpeed = 10;
constexpr float CrashReach = 2;
constexpr float CrashHitStun = 0.5f;

}  // namespace

void LivingEntity::ActiveAI(bool isOn) {
    // A fighter without a brain or a navigation agent has nothing to switch here, but the callers
    // still change its body.
    if (!ai || !ai->navMeshAgent) return;
    ai->navMeshAgent->SetEnabled(isOn);
    ai->SetEnabled(isOn);
}

void LivingEntity::TurnOnKinematic() {
    ActiveAI(true);
    rb->SetKinematic(true);
}

void LivingEntity::TurnOffKinematic() {
    // The agent goes off before the body turns dynamic, so that navigation does not steer a body
    // that physics moves.
    ActiveAI(false);
    rb->SetKinematic(false);
    rb->SetFreeze(Freeze::Upright);
}

void LivingEntity::ToggleAutoControl(bool isAuto) {
    StopAction();  // the stick's last push must not carry on under the brain
    FC->isAuto = isAuto;
    if (isAuto)
        TurnOnKinematic();
    else
        TurnOffKinematic();
}

void LivingEntity::ToggleKinematic(bool isOn, float delay, bool isKB) {
    if (FC->isSkillAuto) return;
    if (isOn) return DelayOnKinemetic();

    if (FC->isAuto) TurnOffKinematic();
    // A second knock-back does not extend a watch that is already running, but it does put off the
    // return to the brain. With two of 0.3 seconds, 0.2 apart, the watch ends at about 0.3 and the
    // brain returns at 0.5.
    if (isKB && !IsRoutineRunning("CheckObstacle")) StartRoutine("CheckObstacle", CheckObstacle(delay));
    CancelCall("DelayOnKinemetic");
    CallLater("DelayOnKinemetic", delay, [this] { DelayOnKinemetic(); });
}

void LivingEntity::DelayOnKinemetic() {
    // This may run long after the push, so it asks again who is in charge: the player may have
    // taken over, or a skill may have claimed the body. In the latter case the end of the skill
    // calls it again.
    if (FC->isAuto && !FC->isSkillAuto) TurnOnKinematic();
}

void LivingEntity::ToggleSkillKinematic(float delay) {
    FC->isSkillAuto = true;
    if (FC->isAuto) TurnOffKinematic();
    // A further skill starts the count afresh, so the end of the earlier one cannot take the body
    // from it.
    CancelCall("DelayOnSkillKinemetic");
    CallLater("DelayOnSkillKinemetic", delay, [this] {
        // Cleared before the call below, which does nothing while isSkillAuto is set.
        FC->isSkillAuto = FC->isAttacking = false;
        DelayOnKinemetic();
    });
}

// Watches a knock-back for a crash. A slow body is looked at only every other step.
Routine LivingEntity::CheckObstacle(float checkObtacleTime) {
    const LayerMask layerObstacle{Layers::Obstacle, Layers::Destructible};
    for (; checkObtacleTime > 0; checkObtacleTime -= Time::Step()) {
        // Only level speed counts, so a plain fall next to scenery is not taken for a crash.
        const float speed = Length(Level(rb->Velocity()));
        if (speed > CrashSpeed && !Physics::OverlapSphere(Position(), CrashReach, layerObstacle).empty()) {
            CrashIntoWall();
            co_return;
        }
        if (speed < CrashSpeed) {
            co_await NextStep();
            // Pays for the skipped step, so the watch lasts equally long at any speed. With steps
            // of 0.02 and 0.3 seconds to go, a fast body is checked about 15 times and a slow one
            // about 8.
            checkObtacleTime -= Time::Step();
        }
        co_await NextStep();
    }
}

void LivingEntity::CrashIntoWall() {
    if (!FC->isPlayer) SDB::UM->UICombat->Restart_SideFX(SideFX::CRASHWALL);
    ShowBodyEffect(SDB::GM->PS_Death_Yellow);
    SDB::ShakeCamera(1);
    // The speed at the crash is the damage passed on, so it is read before the velocity is cleared
    // below: a body moving at 14 passes 14.
    DC->Damaged({.impactPos = Position(),
                 .dmg = Length(rb->Velocity()),
                 .type = DamagedType::CRUSH,
                 .isExtra = true,
                 .hitStun = CrashHitStun});
    rb->SetVelocity({});
}

bool LivingEntity::CheckLocomotion() const {
    // The animator is asked as well, since it can still be showing a walk when moveVector is
    // already zero.
    return !IsZero(moveVector) || anim->GetFloat("MoveX") != 0 || anim->GetFloat("MoveY") != 0;
}

void LivingEntity::StopAction() {
    if (!CheckLocomotion()) return;
    moveVector = {};
    anim->SetFloat("MoveX", 0);
    anim->SetFloat("MoveY", 0);
    if (playerController) playerController->Move({});
}

void LivingEntity::AddForceWithStop(Vec3 impulse) {
    // With the old velocity gone, the impulse has the same result whatever the body was doing.
    rb->SetVelocity({});
    StopAction();
    rb->Push(impulse, PushMode::Impulse);
}

void LivingEntity::AddMeleeForceWithStop(Vec3 attacker, float force, PushMode mode) {
    if (FC->isInvincible) return;
    rb->SetVelocity({});
    // The direction is not levelled, so a fighter standing higher than the attacker is also pushed
    // upwards.
    rb->Push(Normalized(Position() - attacker) * force, mode);
}

void LivingEntity::AddExplosionForceWithStop(float force, Vec3 centre, float radius, float upward, PushMode mode) {
    if (FC->isInvincible) return;
    rb->SetVelocity({});
    rb->Blast(force, centre, radius, upward, mode);
}

void LivingEntity::Recoil(float force, Vec3 muzzle, float radius) {
    rb->SetVelocity({});
    rb->Blast(force, muzzle, radius);
}
