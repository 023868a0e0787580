#pragma once

#include <memory>

#include "game/combat/actor/Equipment.h"
#include "game/core/records/HitData.h"

class Collider;
class Pool;
class Projectile;
struct SO_Equipment;
struct SO_HitDataList;
struct SO_Projectile;

// Turns a fighter's attack requests into shots and blows. A request only starts the animation, and sets `isAttacking`;
// the shot leaves, or the blow lands, when the clip's event calls the matching On... operation.
class Weapon : public Equipment {
public:
    static void Describe(Schema<Weapon>& schema);

    // Drops the charge and the combo.
    void Reset();
    // Of the weapon that the selected agent has equipped.
    static int GetWeaponGrade();

    // ---- Shots (WeaponRanged.cpp). A request before `nextShootTime` is dropped.

    void RapidFire();
    void OnRapidFire();
    // Where lobbed shots are to land.
    void SetMultipleDestination(const List<Vec3>& destinations) { destList = destinations; }
    void OnMultipleRapidFire();

    void Charge();
    void ChargedFire();
    void OnChargedFire();
    void DismissCharge();

    // ---- Blows (WeaponMelee.cpp)

    void MeleeAttack();
    void MeleeChargedAttack() const;
    void OnHitMeleeAttack();
    void OnEndMeleeAttack();
    void ResetMeleeCombo();
    // Strikes the fighters, props and shots around `tr_Spot`.
    void CheckHitMeleeAttack(const HitData& hit);
    void ShowMeleeFX(const HitData& hit, Vec3 position, Vec3 direction);
    // The follow-up effect of the last blow, with a moment of slow motion.
    void ShowCallbackFX(float height);

    // A plain enemy's blows, which strike only the player.
    void MeleeOnHit(Vec3 impactPos);
    void MeleeOnSkillHit(Vec3 impactPos, float radius, float skillMulti);

    const SO_Equipment* so_Weapon = nullptr;
    const SO_Projectile* so_Projectile = nullptr;
    Ref<Node> tr_Spot;  // the first muzzle, and the centre of blows
    double nextShootTime = 0;
    bool isCharged = false;  // a charge is building up
    float chargedTime = 0;   // its level

private:
    void OnCreate() override;
    void OnShow() override;
    void OnStep() override;

    void BeginShot(std::string_view trigger);
    Vec3 AimThrough(Vec3 muzzle) const;
    Vec3 RapidStart(Vec3 muzzle) const;
    Projectile& PrepareShot(Vec3 position, Vec3 direction, float charge);
    void Kick(float force, Vec3 muzzle);
    void FireFrom(Vec3 muzzle, Vec3 destination);
    void FireSideShots(Vec3 centre, Vec3 direction, float spacing, float charge);
    Vec3 ChargedStart(Vec3 direction, float lead) const;
    void OnChargedFireLegend();
    void ShowFullCharge(float cap);

    const HitData& GetHitDataFromIndex(int index) const;
    void ShowSwing(float radius);
    void StrikeFighter(LivingEntity& fighter, const HitData& hit, Vec3 hitPos, float trueDMG);
    void ExplosionMelee(Ref<LivingEntity> fighter, const Collider& collider, const HitData& hit, Vec3 hitPos);
    void ExplosionMeleeToProjectile(const Collider& collider, const HitData& hit, Vec3 hitPos);
    bool StrikePlayer(Vec3 impactPos, float reach, float pushRadius, float multiplier);

    const SO_HitDataList* so_Combo = nullptr;
    const SO_HitDataList* so_ComboSP = nullptr;
    Template PS_Swing;              // the arc of a blow, which shows its reach
    LayerMask layerMaskMelee;       // what the player's blows strike
    LayerMask layerMaskMeleeEnemy;  // and anybody else's
    float chargeCapacity = 0;       // the charge stops at one more than this
    float chargeSpeed = 0;
    float chargeScaleMulti = 0.3f;

    std::shared_ptr<Pool> poolProjectile;
    List<Ref<Node>> muzzles;
    List<Vec3> destList;
    HitData fHitData;
    bool isBackhand = false;
    bool isFullCharged = false;
    int indexCombo = 0;  // of the next blow; from 10 on, in the special list
};
