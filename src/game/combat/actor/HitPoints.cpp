#include "game/combat/actor/HitPoints.h"

#include "engine/physics/Collider.h"

namespace {

// From the collider's node towards the attacker, by a share of the collider's size.
Vec3 Towards(const Collider& collider, Vec3 attacker, float share, float limit) {
    const Vec3 position = collider.node->Position();
    const float reach = std::min(Length(collider.WorldShape().Extents()) * share, limit);
    return CalcImpactPos(position + Normalized(attacker - position) * reach);
}

}  // namespace

Vec3 CalcHitPos(const Collider& collider, Vec3 attacker) {
    return Towards(collider, attacker, 0.2f, 1);
}

Vec3 CalcImpactPosRay(const Collider& collider, Vec3 attacker) {
    return Towards(collider, attacker, 1.3f, 2);
}

Vec3 ResolveImpactPos(Vec3 hitPos, const Collider& collider, Vec3 attacker) {
    if (hitPos == HitAt::Ray) return CalcImpactPosRay(collider, attacker);
    if (hitPos == HitAt::Raised) return attacker + Axis::Up * 1.5f;
    return CalcImpactPos(hitPos == HitAt::Attacker ? attacker : hitPos);
}
