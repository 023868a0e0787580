/*
 * Makes the identity flags available to templates by name and clears the fight flags in two
 * groups, which LivingEntity::ResetCombat resets together.
 */
#include "game/combat/actor/FlagControl.h"

REGISTER_CLASS(FlagControl);

void FlagControl::Describe(Schema<FlagControl>& schema) {
    schema.Field("isPlayer", &FlagControl::isPlayer)
        .Field("isPlayableAI", &FlagControl::isPlayableAI)
        .Field("isEnemyAI", &FlagControl::isEnemyAI)
        .Field("isObjectAI", &FlagControl::isObjectAI)
        .Field("isExtraAI", &FlagControl::isExtraAI)
        .Field("isBossAI", &FlagControl::isBossAI)
        .Field("isMegaBossAI", &FlagControl::isMegaBossAI);
}

// Leaves isAuto alone, so a fighter that is reset stays under the same control.
void FlagControl::InitStatusFlag() {
    isActive = isDeath = isAttacking = isHitting = isSkillAuto = isStun = isDamaged = isEvade = false;
}

// The skill and buff holds go together with isInvincible, or CheckInvincible would go on refusing
// changes.
void FlagControl::InitCheckFlag() {
    isRelax = isInvincible = isInvincibleSkillOn = isInvincibleBuffOn = isHide = false;
    isGuard_Skill0 = isGuard_Skill1 = false;
    isImmuneFire = isImmuneNature = isImmuneMaterial = isImmuneWater = isImmuneLightning = false;
}

void FlagControl::CheckInvincible(bool isOn) {
    if (!isInvincibleSkillOn && !isInvincibleBuffOn) isInvincible = isOn;
}
