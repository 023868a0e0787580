// A fighter's trails, glows, effects and sounds.
#include "engine/animation/Animator.h"
#include "engine/render/Line.h"
#include "engine/render/Trail.h"
#include "engine/render/WeaponTrail.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/skills/PSHelper.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/OPControl.h"
#include "game/core/services/SoundManager.h"

namespace {

constexpr float TrailLinger = 0.4f;

}  // namespace

void LivingEntity::CancelAttackAnimation() {
    if (HasMeleeWeapon()) anim->SetInt("COMBO_INDEX", 0);
    // A trigger still waiting would start the cancelled attack later.
    anim->ResetTrigger("Attack");
}

void LivingEntity::ShowAimLine(bool isOn) {
    if (AimLineRenderer) AimLineRenderer->node->SetShown(isOn);
}

void LivingEntity::ShowWeaponFX() {
    for (const Ref<WeaponTrail>& trail : weaponTrailList) trail->Activate();
}

void LivingEntity::HideWeaponFX() {
    for (const Ref<WeaponTrail>& trail : weaponTrailList)
        if (trail->IsSweeping()) trail->Deactivate();
}

void LivingEntity::TurnOnTrailFX() {
    // A switch-off pending from an earlier use would end the new trail midway.
    StopRoutine("R_DelayTurnOffTrailFX");
    for (const Ref<Trail>& trail : TrailList) {
        trail->isEmitting = true;
        trail->SetEnabled(true);
    }
}

void LivingEntity::TurnOffTrailFX() {
    // Each call starts the countdown again, so the trail goes off by the latest one.
    RestartRoutine("R_DelayTurnOffTrailFX", R_DelayTurnOffTrailFX());
}

// One short burst: the countdown starts at once, so the trails emit for 0.4 seconds.
void LivingEntity::ToggleTrailFX() {
    TurnOnTrailFX();
    TurnOffTrailFX();
}

// Goes in two stages, so that what is already drawn can run out instead of vanishing: emission
// stops after 0.4 seconds, and the trails are disabled at 0.8.
Routine LivingEntity::R_DelayTurnOffTrailFX() {
    co_await Seconds(TrailLinger);
    for (const Ref<Trail>& trail : TrailList) trail->isEmitting = false;
    co_await Seconds(TrailLinger);
    for (const Ref<Trail>& trail : TrailList) trail->SetEnabled(false);
}

void LivingEntity::ShowCallbackFX(float height) {
    if (EC->currentWeapon) EC->currentWeapon->ShowCallbackFX(height);
}

void LivingEntity::ShowPooledFX(int index, Vec3 position, Vec3 direction, float scale) {
    if (!poolFXList.HasIndex(index)) return;
    const Ref<Node> effect = poolFXList[index]->Take(position);
    // Rotation and scale are set on every use, before the node is shown, because a pooled node may
    // still have those of its last use.
    effect->SetRotation(Facing(direction));
    effect->SetLocalScale(scale);
    effect->Show();
}

void LivingEntity::ShowBodyEffect(const Template& effect) const {
    // The node is at the feet, so CenterY lifts the effect to the body.
    SDB::OP->ShowEffect(effect, Position() + Axis::Up * SDB::CenterY);
}

void LivingEntity::ToggleStaticFX(int index, bool isOn) {
    if (staticFXList.HasIndex(index)) staticFXList[index]->SetShown(isOn);
}

void LivingEntity::SetGlow(bool isOn) {
    if (psMeshRendererUpdater) psMeshRendererUpdater->SetShown(isOn);
}

void LivingEntity::PlayAnimSFX(int index) {
    SDB::SM->PlaySFXWithAudioClip(SFXList[index]);
}

// Whatever is set through `anim` afterwards reaches only the chosen form, so the change has to
// come before any animation meant for that form. It expects the form to exist, and leaves showing
// one and hiding the other to the caller.
void LivingEntity::ChangeComponents(bool isOriginal) {
    const Ref<Node> form = isOriginal ? Prefab_One : Prefab_Other;
    anim = form->GetInChildren<Animator>();
    // Looked up anew, because each form carries its own charge effect.
    PS_Charge = form->GetInChildren<PSHelper>();
    // The weapon comes along, so that it goes on charging.
    if (EC->currentWeapon) EC->currentWeapon->node->SetParent(anim->node, Node::Keep::LocalPlacement);
}
