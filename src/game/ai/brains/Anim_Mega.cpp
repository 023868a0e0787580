/*
 * Answers the events of the boss's attack clips: they change the clip's speed, mark the ground
 * ahead of a blow, and deal the blow with its effect. The begin and end events switch isBusy, by
 * which EnemyMega holds back its next attack. The laser's events go on to EnemyMega, which keeps
 * the beam's end in explosionPos for the warning and the blast.
 */
#include "game/ai/brains/Anim_Mega.h"

#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/Trail.h"
#include "game/ai/brains/EnemyMega.h"
#include "game/ai/warnings/ScopeManager.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/OPControl.h"

REGISTER_CLASS(Anim_Mega);

namespace {

// Factors on the clip's own speed. Even a paused clip creeps on and so reaches its next event: at
// 0.1, a tenth of a second of clip takes a full second.
constexpr float pausedSpeed = 0.1f, slowSpeed = 0.7f, fastSpeed = 1.3f;
// Warning, effect and hit of the two-handed blow share slamRadius, so the marked circle is the one
// that is struck.
constexpr float slamRadius = 14, slamMultiplier = 1.5f;

}  // namespace

void Anim_Mega::Describe(Schema<Anim_Mega>& schema) {
    schema.Field("TrailLeft", &Anim_Mega::TrailLeft)
        .Field("TrailRight", &Anim_Mega::TrailRight)
        .Field("impactLeftPos", &Anim_Mega::impactLeftPos)
        .Field("impactRightPos", &Anim_Mega::impactRightPos)
        .Field("PS_Slam", &Anim_Mega::PS_Slam)
        .Operation("Anim_Begin", &Anim_Mega::Anim_Begin)
        .Operation("Anim_Pause", &Anim_Mega::Anim_Pause)
        .Operation("Anim_Play", &Anim_Mega::Anim_Play)
        .Operation("Anim_PlayFast", &Anim_Mega::Anim_PlayFast)
        .Operation("Anim_End", &Anim_Mega::Anim_End)
        .Operation("Warn_R0", &Anim_Mega::Warn_R0)
        .Operation("Warn_L0", &Anim_Mega::Warn_L0)
        .Operation("Warn_2Hand", &Anim_Mega::Warn_2Hand)
        .Operation("Warn_Laser", &Anim_Mega::Warn_Laser)
        .Operation("OnHit_R0", &Anim_Mega::OnHit_R0)
        .Operation("OnHit_L0", &Anim_Mega::OnHit_L0)
        .Operation("OnHit_2Hand", &Anim_Mega::OnHit_2Hand)
        .Operation("On_Laser", &Anim_Mega::On_Laser)
        .Operation("OnHit_Laser", &Anim_Mega::OnHit_Laser);
}

void Anim_Mega::OnCreate() {
    anim = Get<Animator>();
    enemyMega = node->GetInParents<EnemyMega>();
    scopeManager = node->GetInParents<ScopeManager>();
}

// EnemyMega starts no attack while isBusy is set, so a clip that calls Anim_Begin has to reach
// Anim_End before another can follow.
void Anim_Mega::SetAttacking(bool isAttacking) {
    enemyMega->isBusy = TrailLeft->isEmitting = TrailRight->isEmitting = isAttacking;
}

void Anim_Mega::Anim_Pause() {
    anim->speed = pausedSpeed;
}

void Anim_Mega::Anim_Play() {
    anim->speed = slowSpeed;
}

void Anim_Mega::Anim_PlayFast() {
    anim->speed = fastSpeed;
}

void Anim_Mega::Anim_End() {
    // Without this the last speed set by the clip would carry over into whatever plays next.
    anim->speed = 1;
    SetAttacking(false);
}

// The seconds are passed on as given, not scaled by anim->speed, so they have to allow for any
// slowing of the clip before the hit.
void Anim_Mega::Warn_R0(float seconds) {
    scopeManager->ShowRound(ScopeData::Round(impactRightPos, enemyMega->attackDistance, seconds));
}

void Anim_Mega::Warn_L0(float seconds) {
    scopeManager->ShowRound(ScopeData::Round(impactLeftPos, enemyMega->attackDistance, seconds));
}

void Anim_Mega::Warn_2Hand(float seconds) {
    scopeManager->ShowRoundList(
        {ScopeData::Round(impactLeftPos, slamRadius, seconds), ScopeData::Round(impactRightPos, slamRadius, seconds)});
}

void Anim_Mega::Warn_Laser(float seconds) {
    // Reads explosionPos as it stands, so On_Laser must have run first for the circle to mark the
    // present beam. The height is replaced, whatever the beam struck.
    const Vec3 centre = WithY(enemyMega->explosionPos, LivingEntity::RestPosition.y);
    scopeManager->ShowRound(ScopeData::Round(centre, EnemyMega::laserRadius, seconds));
}

Ref<Weapon> Anim_Mega::CheckWeapon() const {
    const Ref<Weapon> weapon = enemyMega->Get<LivingEntity>()->EC->currentWeapon;
    if (!weapon) Log::Debug("KELVO : Empty Current Weapon");
    return weapon;
}

void Anim_Mega::ShowSlam(Vec3 position, float radius) const {
    SDB::OP->ShowEffect(PS_Slam, position, radius);
}

void Anim_Mega::OnHit_R0() {
    ShowSlam(impactRightPos, enemyMega->attackDistance);
    // The effect above plays even without a weapon; only the hit needs one.
    if (const Ref<Weapon> weapon = CheckWeapon()) weapon->MeleeOnHit(impactRightPos);
}

void Anim_Mega::OnHit_L0() {
    ShowSlam(impactLeftPos, enemyMega->attackDistance);
    if (const Ref<Weapon> weapon = CheckWeapon()) weapon->MeleeOnHit(impactLeftPos);
}

void Anim_Mega::OnHit_2Hand() {
    // Each hand strikes on its own, so ground within both circles is hit twice.
    for (const Vec3 position : {impactLeftPos, impactRightPos}) {
        ShowSlam(position, slamRadius);
        if (const Ref<Weapon> weapon = CheckWeapon()) weapon->MeleeOnSkillHit(position, slamRadius, slamMultiplier);
    }
}

void Anim_Mega::On_Laser() {
    enemyMega->OnLaser();
}

void Anim_Mega::OnHit_Laser() {
    // OnHitLaser relies on a weapon being there. Without one the blast's effect is left out as
    // well, unlike with the slams.
    if (CheckWeapon()) enemyMega->OnHitLaser();
}
