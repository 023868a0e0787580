// The agents' combos, and the plain enemies' blows.
#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/ai/AI.h"
#include "game/combat/actor/HitPoints.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/SkillValues.h"
#include "game/combat/elements/MGControl.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/props/Destructible.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Equipment.h"
#include "game/core/records/SO_HitDataList.h"
#include "game/core/services/OPControl.h"
#include "game/core/services/TimeScaler.h"
#include "game/hub/UIManager.h"
#include "game/run/ui/UICOMBAT.h"

namespace {

// The special blow that follows normal blow n has the index n + 9.
constexpr int FirstSpecialBlow = 10;
constexpr int SpecialBranch = FirstSpecialBlow - 1;

constexpr float DeflectSpeed = 130;
constexpr float CallbackSlowMotion = 0.3f;  // real seconds, as a blow's call-back lands
constexpr float EffectGrowthPerReach = 0.5f;
constexpr int SkillHitShake = 2;
constexpr float SwingTilt = 10;

}  // namespace

const HitData& Weapon::GetHitDataFromIndex(int index) const {
    return index >= FirstSpecialBlow ? so_ComboSP->HitDataList[index - FirstSpecialBlow] : so_Combo->HitDataList[index];
}

void Weapon::MeleeAttack() {
    if (Owner->FC->isAttacking) return;
    Owner->FC->isAttacking = true;
    const Vec3 direction = Owner->GetMeleeAttackDirection();
    Owner->LookAt(direction);

    fHitData = GetHitDataFromIndex(indexCombo);
    tr_Spot->SetLocalPosition(fHitData.impactPos);
    Owner->AddForceWithStop(direction * fHitData.forceRush);
    if (Owner->anim->speed >= 1)
        Owner->anim->speed = Owner->SkillValue(SkillLine::Attack, MeleeValue::Speed);  // not while frozen

    if (Owner->FC->isPlayer && indexCombo < FirstSpecialBlow) SDB::UM->UICombat->ShowA(indexCombo);
    if (Owner->FC->isPlayer && indexCombo >= FirstSpecialBlow) SDB::UM->UICombat->ShowB(indexCombo - SpecialBranch);
    Owner->anim->SetInt("COMBO_INDEX", ++indexCombo);
    Owner->ShowWeaponFX();
    Owner->ToggleTrailFX();
}

void Weapon::MeleeChargedAttack() const {
    Log::Debug("MELEE CHARGED");
}

void Weapon::OnHitMeleeAttack() {
    if (indexCombo <= 0) return;
    HitData hit = GetHitDataFromIndex(indexCombo - 1);
    const float addedReach = Owner->SkillValue(SkillLine::Attack, MeleeValue::AddedReach);
    hit.impactRadius += addedReach;
    hit.scaleFX += addedReach * EffectGrowthPerReach;
    hit.scaleCBFX += addedReach * EffectGrowthPerReach;
    CheckHitMeleeAttack(hit);
    if (hit.indexHitPoint == -1) ShowCallbackFX(HitHeight);
}

void Weapon::OnEndMeleeAttack() {
    const bool hasNextBlow = indexCombo < so_Weapon->MaxCombo;
    if (Owner->isInputComboSP && indexCombo > 0 && hasNextBlow)
        indexCombo += SpecialBranch;
    else if (!Owner->isInputCombo || !hasNextBlow)
        return ResetMeleeCombo();
    Owner->FC->isAttacking = false;
    MeleeAttack();
}

void Weapon::ResetMeleeCombo() {
    if (Owner->FC->isPlayer) SDB::UM->UICombat->ResetComboList();
    Owner->LookAt(Owner->GetMeleeAttackDirection());
    Owner->HideWeaponFX();
    Owner->anim->speed = std::min(Owner->anim->speed, 1.0f);
    Owner->anim->SetInt("COMBO_INDEX", 0);
    indexCombo = 0;
    if (Owner->ai && Owner->ai->IsActive()) Owner->isInputCombo = false;
    Owner->FC->isAttacking = false;
}

void Weapon::CheckHitMeleeAttack(const HitData& hit) {
    fHitData = hit;
    ShowSwing(hit.impactRadius);
    const LayerMask layers = Owner->FC->isPlayer ? layerMaskMelee : layerMaskMeleeEnemy;
    const List<Ref<Collider>> colliders = Physics::OverlapSphere(tr_Spot->Position(), hit.impactRadius, layers);
    const float attack = Owner->SC->GetFinalCharacterStats("ATK");
    const float trueDMG =
        (attack + attack * Owner->SkillValue(SkillLine::Attack, MeleeValue::DamageBonus)) * (1 + hit.dmgRatio);

    for (const Ref<Collider>& collider : colliders) {
        const Vec3 hitPos = CalcHitPos(*collider, Owner->Position());
        if (const Ref<LivingEntity> fighter = collider->Get<LivingEntity>()) {
            StrikeFighter(*fighter, hit, hitPos, trueDMG);
            ExplosionMelee(fighter, *collider, hit, hitPos);
            if (Owner->SC->GetElement() || Owner->FC->isSkillAuto)
                MGControl::Instance()->AddElement(Owner->SC->indexElement, *Owner, colliders, hitPos, hit.forceKB,
                                                  hit.impactRadius, trueDMG);
        } else if (const Ref<Destructible> prop = collider->Get<Destructible>()) {
            ExplosionMelee(nullptr, *collider, hit, hitPos);
            prop->impactPos = tr_Spot->Position();
            prop->CheckDestructed(Owner->SC->indexElement, trueDMG);
        } else if (collider->Get<Projectile>()) {
            if (Owner->FC->isPlayer) SDB::UM->UICombat->Restart_SideFX(SideFX::CRASHBULLET);
            ExplosionMeleeToProjectile(*collider, hit, hitPos);
        }
    }
}

// Forehand and backhand in turn. The effect has a radius of one.
void Weapon::ShowSwing(float radius) {
    isBackhand = !isBackhand;
    const Quat sweep = FromEuler({0, Owner->node->Yaw(), isBackhand ? 180 - SwingTilt : SwingTilt});
    SDB::OP->ShowEffect(PS_Swing, CalcImpactPos(tr_Spot->Position()), radius, sweep);
}

void Weapon::StrikeFighter(LivingEntity& fighter, const HitData& hit, Vec3 hitPos, float trueDMG) {
    SDB::ShakeCamera(hit.indexHitPower);
    fighter.DC->Damaged({.targetPos = Owner->Position(),
                         .impactPos = hitPos,
                         .dmg = Owner->SC->GetFinalDMG(trueDMG, fighter),
                         .isCritical = Owner->SC->GetCritical(),
                         .hitStun = hit.durationKB});
    fighter.KnockBack();
}

void Weapon::ExplosionMelee(Ref<LivingEntity> fighter, const Collider& collider, const HitData& hit, Vec3 hitPos) {
    const Vec3 direction = Normalized(collider.node->Position() - node->Position());
    ShowMeleeFX(hit, hitPos, direction);
    if (fighter) {
        fighter->AddMeleeForceWithStop(Owner->Position(), hit.forceKB);
    } else if (const Ref<Body> body = collider.GetBody()) {
        body->SetVelocity({});
        body->Push(direction * hit.forceKB, PushMode::Impulse);
    }
}

void Weapon::ExplosionMeleeToProjectile(const Collider& collider, const HitData& hit, Vec3 hitPos) {
    const Ref<Body> body = collider.GetBody();
    if (!body) return;
    const Vec3 direction = Normalized(Level(body->node->Position() - node->Position()));
    ShowMeleeFX(hit, hitPos, direction);
    body->SetVelocity({});
    body->Push(direction * std::max(hit.forceKB, DeflectSpeed), PushMode::Speed);
}

void Weapon::ShowMeleeFX(const HitData& hit, Vec3 position, Vec3 direction) {
    Owner->ShowPooledFX(hit.indexFX, position, direction, hit.scaleFX);
}

void Weapon::ShowCallbackFX(float height) {
    const Vec3 centre = tr_Spot->Position();
    Owner->ShowPooledFX(fHitData.indexCBFX, WithY(centre, height), Level(centre - Owner->Position()),
                        fHitData.scaleCBFX);
    SDB::TS->Slow(CallbackSlowMotion, TimeScaler::SlowScale);
}

// ---- A plain enemy's blows

void Weapon::MeleeOnHit(Vec3 impactPos) {
    const float reach = Owner->ai ? Owner->ai->attackDistance : so_Weapon->AtkEXRadius;
    if (StrikePlayer(impactPos, reach, so_Weapon->AtkEXRadius, 1)) Owner->FC->isHitting = false;
}

void Weapon::MeleeOnSkillHit(Vec3 impactPos, float radius, float skillMulti) {
    SDB::ShakeCamera(SkillHitShake);
    StrikePlayer(impactPos, radius, radius, skillMulti);
}

// Ends the attack, and tells whether it struck.
bool Weapon::StrikePlayer(Vec3 impactPos, float reach, float pushRadius, float multiplier) {
    bool hasStruck = false;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(impactPos, reach)) {
        if (collider->node->Tag() != "Player") continue;
        LivingEntity& player = *collider->Get<LivingEntity>();
        player.ToggleKinematic(false, so_Weapon->KB_Duration, true);
        player.AddExplosionForceWithStop(so_Weapon->AtkEXForce, impactPos, pushRadius);
        const float trueDMG = Owner->SC->GetFinalCharacterStats("ATK") * multiplier;
        player.DC->Damaged({.targetPos = Owner->Position(),
                            .impactPos = Owner->Position(),
                            .dmg = Owner->SC->GetFinalDMG(trueDMG, player),
                            .isCritical = Owner->SC->GetCritical(),
                            .hitStun = so_Weapon->KB_Duration});
        Owner->ShowPooledFX(0, CalcHitPos(*collider, impactPos), Level(player.Position() - impactPos));
        if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->Play();
        hasStruck = true;
    }
    Owner->FC->isAttacking = false;
    return hasStruck;
}
