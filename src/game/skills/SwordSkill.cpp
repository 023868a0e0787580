#include "game/skills/SwordSkill.h"

#include "engine/animation/Animator.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/records/SO_Skill.h"

namespace {

constexpr int SkillSound = 4;

}  // namespace

Weapon& SwordSkill::GetWeapon() const {
    return *Owner->EC->currentWeapon;
}

void SwordSkill::BeginSequence(float holdTime) {
    // A trigger left over from the last time would cut the new sequence short.
    for (const char* trigger : {"IDLE", "Skill0-1", "Skill1-1", "Skill1-2", "WEAPON_GRIP0", "WEAPON_GRIP1"})
        Owner->anim->ResetTrigger(trigger);
    TurnOnInvincible();
    SelectHit(0);
    GetWeapon().ResetMeleeCombo();
    FaceAttackDirection();
    GetWeapon().tr_Spot->SetLocalPosition(fHitData.impactPos);
    Hold(holdTime);
    Owner->TurnOnTrailFX();
    Owner->ShowWeaponFX();
    Owner->SetGlow(true);
    PlayClip();
}

void SwordSkill::ContinueWith(std::initializer_list<const char*> triggers, float holdTime) {
    Hold(holdTime);
    for (const char* trigger : triggers) Owner->anim->SetTrigger(trigger);
}

void SwordSkill::Hold(float seconds) {
    Owner->ToggleSkillKinematic(seconds);
    RestartRoutine("R_WatchClip", R_WatchClip(seconds));
}

// Every clip sends its last event before its hold is over. This counts in the clip's time, which a frost slows down.
Routine SwordSkill::R_WatchClip(float seconds) {
    for (float played = 0; played < seconds; played += Time::Delta() * Owner->anim->speed) co_await NextFrame();
    SwordSkill::EndSequence();
}

void SwordSkill::OnTriggerSkill_Sub(int index) {
    if (!IsRunning()) return;
    Owner->CheckMoveVector();
    FaceAttackDirection();
    OnStage(index);
}

void SwordSkill::EndSequence() {
    StartClosing();
    Sheathe();
    Owner->SetGlow(false);
    Owner->anim->SetTrigger("WEAPON_GRIP0");
    Owner->anim->SetTrigger("IDLE");
}

void SwordSkill::StartClosing() {
    StopRoutine("R_WatchClip");
    Owner->FC->isGuard_Skill0 = Owner->FC->isGuard_Skill1 = false;
    StartCooldown();
}

void SwordSkill::Sheathe() {
    Owner->TurnOffTrailFX();
    StandDown();
}

void SwordSkill::StandDown() {
    TurnOffInvincible();
    Owner->HideWeaponFX();
    FaceAttackDirection();
}

bool SwordSkill::SelectHit(int index) {
    if (!so_Skill->HitDataList.HasIndex(index)) return false;
    fHitData = ValueSetting(index);
    return true;
}

void SwordSkill::Strike() const {
    GetWeapon().CheckHitMeleeAttack(fHitData);
}

void SwordSkill::Lunge(float share) const {
    Owner->AddForceWithStop(Owner->GetMeleeAttackDirection() * (fHitData.forceRush * share));
}

void SwordSkill::FaceAttackDirection() const {
    // A brain lets go of its fighter during a skill, so an enemy is turned here as well.
    const Vec3 direction = Owner->GetMeleeAttackDirection();
    Owner->LookAt(direction);
    Owner->node->Face(direction);
}

void SwordSkill::PlaySkillSound() const {
    Owner->PlayAnimSFX(SkillSound);
}
