/*
 * Turns one hit into its effects on the fighter. Damaged drops hits on the dead, sends those on an
 * invincible fighter to Block, and otherwise interrupts the current attack, works out the amount,
 * plays the feedback, logs the hit and passes the amount on to the vital. What is left of the
 * vital then decides between Die and the stun animation. KB_Duration carries the stun time from
 * Damaged to the routine that waits it out.
 */
#include "game/combat/actor/DamagedControl.h"

#include "engine/animation/Animator.h"
#include "engine/graph/Graph.h"
#include "engine/render/ModelRenderer.h"
#include "game/ai/AI.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_CharacterInfo.h"
#include "game/core/services/SoundManager.h"
#include "game/core/services/TimeScaler.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/ui/UICOMBAT.h"

REGISTER_CLASS(DamagedControl);

namespace {

constexpr float FlashStrength = 0.6f;
constexpr float FlashTime = 0.06f;
constexpr float DeathPush = 70;
constexpr float DeathPushRadius = 30;

bool IsExtra(const LivingEntity& fighter) {
    return fighter.soCharacterInfo->characterType == CharacterType::EXTRA;
}

}  // namespace

void DamagedControl::Describe(Schema<DamagedControl>& schema) {
    schema.Field("factorCriticalSlowDuration", &DamagedControl::factorCriticalSlowDuration)
        .Field("factorCriticalSlowAmount", &DamagedControl::factorCriticalSlowAmount)
        .Field("factorCriticalDamage", &DamagedControl::factorCriticalDamage);
}

void DamagedControl::Damaged(const Damage& hit) {
    if (!Owner || !Owner->IsAlive()) return;
    FlagControl& flags = *Owner->FC;
    if (flags.isInvincible) return Block(hit);

    if (Owner->HasMeleeWeapon())
        Owner->EC->currentWeapon->ResetMeleeCombo();
    else
        flags.isHitting = flags.isAttacking = false;
    Owner->lastImpactPos = hit.impactPos;
    KB_Duration = hit.hitStun;

    const int amount = AmountOf(hit);
    if (!hit.isExtra) {
        if (hit.isCritical) SDB::TS->Slow(factorCriticalSlowDuration, factorCriticalSlowAmount);
        if (hit.isCritical && SDB::SM) SDB::SM->PlaySFX(Sfx::CriticalHit);
        SDB::ShakeCamera(hit.isCritical ? 1 : 0);
        Flash(FlashStrength);
        CallLater("Flash", FlashTime, [this] { Flash(0); });
    }
    TellGraph("DAMAGED");
    CountHit(amount, hit.isExtra);
    Owner->SC->UpdateCurrentVital(amount, hit.type, hit.isCritical, hit.indexSW);

    // The vital has to be updated first, since this reads the new value. A hit without stun time
    // starts no animation and leaves an earlier stun running.
    if (Owner->SC->cVitalPoint <= 0)
        Die(hit.impactPos);
    else if (KB_Duration > 0 && !IsExtra(*Owner))
        DamagedAnimation();
}

void DamagedControl::Block(const Damage& hit) {
    if (SDB::SM) SDB::SM->PlaySFX(Sfx::BlockedHit);
    FlagControl& flags = *Owner->FC;
    if (flags.isPlayer) {
        // Skill 0 wins if both guard flags are set. An invincible player without a guard gets only
        // the plain effect; with one, NORMAL hits are countered, and other types are stopped
        // without a counter.
        const Ref<Skill> guard = flags.isGuard_Skill0 ? Owner->skill0 : flags.isGuard_Skill1 ? Owner->skill1 : nullptr;
        if (!guard) {
            SDB::UM->UICombat->Restart_SideFX(SideFX::INVINCIBLE);
        } else if (hit.type == DamagedType::NORMAL) {
            SDB::UM->UICombat->Restart_SideFX(SideFX::COUNTER);
            guard->targetPos = hit.targetPos;
            guard->targetfDMG = hit.dmg;
            guard->OnTriggerSkill_Sub(Skill::GuardedHit);
        }
    }
    flags.isDamaged = false;
    Owner->SC->UpdateCurrentVital(0, DamagedType::INVINCIBLE, false, Matchup::Neutral);
}

// The amount is rounded down before the critical factor: 12.7 becomes 12, and a critical with
// factor 2 makes it 24, not 25. PERCENT_DMG of 0.25 on a maximum of 200 gives 50. Extra hits never
// get the factor.
int DamagedControl::AmountOf(const Damage& hit) const {
    const int maximum = Owner->SC->oVitalPoint;
    int amount = FloorToInt(hit.dmg);
    if (hit.type == DamagedType::PERCENT_DMG) amount = FloorToInt(float(maximum) * hit.dmg);
    if (hit.type == DamagedType::INSTANT_DEATH) amount = maximum;
    return hit.isCritical && !hit.isExtra ? static_cast<int>(float(amount) * factorCriticalDamage) : amount;
}

void DamagedControl::CountHit(int amount, bool isExtra) const {
    LogManager& log = *SDB::GM->LM;
    if (Owner->FC->isPlayer) {
        if (!isExtra) log.AddtHIT_E();
        log.AddtDMG_E(amount);
        return;
    }
    log.AddtDMG(amount);
    // isExtra describes the hit and IsExtra the fighter; either keeps the hit out of the hit count
    // and the combo, though its damage is already logged.
    if (isExtra || IsExtra(*Owner)) return;
    log.AddtHIT();
    log.CheckMaxCombo();
    if (SDB::UM->UICombat->node->IsActive()) SDB::UM->UICombat->AddCombo();
}

void DamagedControl::Die(Vec3 impactPos) {
    Owner->KnockBack();
    Owner->AddExplosionForceWithStop(DeathPush, impactPos, DeathPushRadius);
    // A fighter under its brain's control dies through the brain, the others directly.
    if (Owner->FC->isAuto && Owner->ai)
        Owner->ai->OnDeath();
    else
        Owner->OnDeath();
    TellGraph("DEAD");
}

void DamagedControl::Flash(float strength) const {
    Owner->targetMesh->GetMaterial().Set("_Flash", strength);
    for (const Ref<ModelRenderer>& piece : Owner->EC->GetModels()) piece->GetMaterial().Set("_Flash", strength);
}

void DamagedControl::DamagedAnimation() {
    Owner->CancelAttackAnimation();
    Owner->anim->SetBool("DamagedBool", true);
    Owner->anim->SetTrigger("DamagedTrigger");
    // Restarting makes the latest hit count: a stun of 0.5 seconds, hit again after 0.1 with one
    // of 0.2, ends at 0.3 seconds.
    RestartRoutine("R_Damaged", R_Damaged());
}

Routine DamagedControl::R_Damaged() {
    Owner->FC->isDamaged = true;
    co_await Seconds(KB_Duration);
    Owner->FC->isDamaged = false;
    // A fighter that died during the stun keeps the bool, so the animator is not told to leave the
    // damaged state.
    if (!Owner->FC->isDeath) Owner->anim->SetBool("DamagedBool", false);
}

void DamagedControl::TellGraph(std::string_view event) const {
    if (const Ref<Graph> graph = Graph::Find(Owner->node, "MAIN")) graph->Send(std::string(event));
}
