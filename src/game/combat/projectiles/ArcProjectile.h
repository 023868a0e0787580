#pragma once

#include "engine/scene/Component.h"

// Beside a Projectile, lobs it along a half circle on to a point.
class ArcProjectile : public Component {
public:
    static void Describe(Schema<ArcProjectile>& schema);

    // Sets off for `targetPos`.
    void OnArc(Vec3 start);
    // Sets off for the ground below `target`. The shots of a volley of `qty` scatter around it.
    void OnArc(Vec3 start, Vec3 target, int qty);
    void ResetProjectileForCounter();

    Vec3 targetPos{};
    float journeyTime = 1;

private:
    Routine R_ArcProjectile(Vec3 startPos);

    float height = 0.1f;  // how far the arc's centre lies below the middle of the way: more is flatter
};
