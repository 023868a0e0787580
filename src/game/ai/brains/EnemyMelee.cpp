/*
 * Moves a melee enemy in on its target and makes it strike. Combo weapons swing straight from
 * OnStep; others go through PlanHit, a random pause, Hit and then R_CounterDelay, which shows the
 * flash, waits and sets off the attack. isAttackDelay keeps a second blow from being planned
 * during the pause, and isCounterWindowOpen lets OnHide close a window left open.
 */
#include "game/ai/brains/EnemyMelee.h"

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "game/ai/warnings/AttackFlash.h"
#include "game/combat/player/Player.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Equipment.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/ui/UICOMBAT.h"

REGISTER_CLASS(EnemyMelee);

namespace {

constexpr float longestPause = 1;
constexpr float flashHeight = 2;
constexpr int windUpChecks = 3;
constexpr float checkSeconds = 0.1f;
constexpr float swingSeconds = 0.2f;

}  // namespace

void EnemyMelee::OnStart() {
    LE->FC->isAuto = true;
}

void EnemyMelee::OnStep() {
    if (!CheckTarget() || CheckInputStatus()) return;
    if (IsOnMesh()) {
        MoveCombat();
        if (LE->skill0 && IsFree()) TriggerSkill0();
        if (LE->skill1 && IsFree()) TriggerSkill1();
        if (IsFree() && CheckReadyToShot() && !isAttackDelay) isComboWeapon() ? SwingWeapon() : PlanHit();
    }
    CheckForEvade();
}

// A run that ends in mid-swing must not leave the evade button glowing.
void EnemyMelee::OnHide() {
    if (!node->IsActive() && isCounterWindowOpen) CloseCounterWindow();
}

void EnemyMelee::MoveCombat() {
    FaceAlong(TargetPosition() - LE->Position());
    CloseIn();
}

bool EnemyMelee::isComboWeapon() const {
    return GetWeapon()->so_Weapon->MaxCombo != 0;
}

void EnemyMelee::PlanHit() {
    isAttackDelay = true;
    CallLater("Hit", Random::Uniform(0, longestPause), [this] { Hit(); });
}

void EnemyMelee::Hit() {
    if (!node->IsActive() || LE->FC->isDeath) return;
    // Cleared before the range test, so that a blow dropped here can be planned again on a later
    // step.
    isAttackDelay = false;
    // Up to a second has passed since the plan, so the target may have moved out of reach.
    if (LE->distance >= attackDistance || LE->FC->isAttacking) return;
    LE->FC->isAttacking = true;
    GetWeapon()->nextShootTime = Time::Now() + LE->SC->GetFinalCharacterStats("ASPEED");
    RestartRoutine("R_CounterDelay", R_CounterDelay());
}

// The window lasts about half a second: three checks 0.1 seconds apart, then 0.2 for the swing.
// Damage seen at one of the checks calls the blow off.
Routine EnemyMelee::R_CounterDelay() {
    AttackFlash::Show(*node, flashHeight);
    LE->FC->isHitting = isCounterWindowOpen = true;
    for (int check = 0; check < windUpChecks; ++check) {
        // Asked at each check, so the button also lights up if the evade's cooldown ends during
        // the wind-up.
        if (!SDB::GM->currentPlayer->evade->isCooldown) SDB::UM->UICombat->Start_ButtonFX(ButtonFX::EVADE);
        if (LE->FC->isDamaged) {
            LE->FC->isAttacking = false;
            CloseCounterWindow();
            co_return;
        }
        co_await Seconds(checkSeconds);
    }
    if (!LE->FC->isDeath) LE->anim->SetTrigger("Attack");
    co_await Seconds(swingSeconds);
    CloseCounterWindow();
}

void EnemyMelee::CloseCounterWindow() {
    LE->FC->isHitting = isCounterWindowOpen = false;
    if (SDB::UM) SDB::UM->UICombat->Stop_ButtonFX(ButtonFX::EVADE);
}
