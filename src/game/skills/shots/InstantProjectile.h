#pragma once

#include "game/combat/projectiles/Projectile.h"

// A shot that strikes in the moment it is shown, and then stays only for its effect.
class InstantProjectile : public Projectile {
protected:
    // A sphere that touches the muzzle from the front.
    List<Ref<Collider>> TargetsAhead() const { return TargetsAround(node->Position() + direction * cExplosionRadius); }
    void HideSoon() {
        CallLater("DelayInactive", EffectTime, [this] { node->Hide(); });
    }

private:
    static constexpr float EffectTime = 2;  // that its effect is left to play out

    void OnImpact(const List<Ref<Collider>>&, Vec3) override {}
};
