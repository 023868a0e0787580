#pragma once

#include "game/combat/projectiles/Projectile.h"

// The turret's shot. It has no owner, and where extras stand in its way it kills them.
class BulletMachine_Projectile : public Projectile {
private:
    void OnFired() override;
    void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) override;

    void CheckProjectileExtraMode(const List<Ref<Collider>>& colliders, Vec3 hitPos) const;
};
