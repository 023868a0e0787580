#pragma once

#include "game/combat/actor/Equipment.h"

class Body;
class Collider;
struct SO_Projectile;

// What a shooter decides about one shot.
struct ShotSetup {
    Ref<LivingEntity> owner;  // a turret's shots have none
    const SO_Projectile* record = nullptr;
    Vec3 direction{};
    int indexElement = 0;
    bool isElement = false;  // the shooter's element roll
    float radius = 0;
    float chargedTime = 0;
    float skillMulti = 0;
    float KB_Duration = 0;  // the hit-stun that it gives
    bool isReuse = true;    // hidden when it is used up, not destroyed
};

// The base of every shot. A shooter takes one from its pool, calls SettingProjectile, shows it and calls OnShot. The
// subclass gives it its weight and blast in OnFired, and hands what it strikes to CheckProjectile.
class Projectile : public Equipment {
public:
    static void Describe(Schema<Projectile>& schema);

    void SettingProjectile(const ShotSetup& setup);
    // The muzzle flash is shown `muzzleOffset` behind the shot.
    void OnShot(float muzzleOffset);
    // For the extra shots of a volley: no arc and no flash.
    void OnMultiShot();

    // Resolves a hit at a contact point, or at one of the stand-ins of HitAt.
    void CheckProjectile(const List<Ref<Collider>>& colliders, Vec3 hitPos, int indexShake);
    // The damage before the target's defence.
    float GetTrueDMG() const;

    const SO_Projectile* so_Projectile = nullptr;
    Ref<Body> rb;
    Ref<LivingEntity> Owner_Counter;  // who last shot it or sent it back
    float cMass = 0;
    float cExplosionForce = 0;
    float cExplosionRadius = 0;

protected:
    // The shot was set up and has just been shown.
    virtual void OnFired() = 0;
    // It has touched something solid at `point`, and `targets` are in its blast.
    virtual void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) { CheckProjectile(targets, point, 0); }
    void OnContact(const Contact& contact) override;

    List<Ref<Collider>> TargetsAround(Vec3 centre) const;
    void AddElement(int element, const List<Ref<Collider>>& targets, Vec3 hitPos);
    void ScaleBy(float factor);
    // Restarts the last hit's impact effect with another length.
    void ModifiedPSTime(float seconds);
    // Arms the vortex on the last hit's impact effect, if it made one.
    void StartVortex(float radius);
    static float GetEnemyProjectileMass(int grade, int rank);

    LayerMask layerMask;
    Ref<Node> PS_ImpactChild;
    Vec3 direction{};
    float skillMulti = 0;
    float chargedTime = 0;
    bool isElement = false;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnStep() override;

    List<Ref<Collider>> TargetsOf(const Contact& contact) const;
    void Launch();
    void FlyStraight();
    float Speed() const;
    Routine R_Homing();

    // Hits (ProjectileHits.cpp)
    bool CheckSkip(const Collider& collider, Vec3 hitPos) const;
    bool IsIgnored(const Collider& collider) const;
    Vec3 ImpactPos(const Collider& collider, Vec3 hitPos) const;
    void HitFighter(LivingEntity& fighter, const Collider& collider, Vec3 hitPos, int indexShake);
    void HitProjectile(const Collider& collider, Vec3 hitPos);
    void HitScenery(const Collider& collider, Vec3 hitPos);
    void HitSurface(const Collider& collider, Vec3 hitPos);
    void ShowImpact(Vec3 position);
    void Explosion(LivingEntity& target, Vec3 position);
    void ExplosionToProjectile(Vec3 position, Ref<Body> body, float force);
    void CheckBounce(Vec3 hitPos);
    void CheckDestroy(Vec3 hitPos);

    Template PS_Muzzle;
    Template PS_Impact;  // without one, the shot pushes nothing
    float activeTime = 6;
    float scaleChargedMulti = 0.13f;  // size and speed per level of charge
    float scaleSkillMulti = 0.17f;
    float scaleExplosionMulti = 1.3f;
    float scaleChargedTime = 0.3f;  // push per level of charge
    float vitalDMGPercent = 0.1f;

    float KB_Duration = 0;
    float cSpeed = 0;
    int indexElement = 0;
    int bounce = 1;
    int homing = 0;
    bool isReuse = true;
    bool isExplosion = false;  // the running check has made its impact
};
