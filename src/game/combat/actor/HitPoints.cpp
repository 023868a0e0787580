#include "game/combat/actor/HitPoints.h"

#include "engine/physics/Collider.h"

namespace {

struct Depth {
    float share, limit;
};
constexpr Depth BlowDepth{0.2f, 1}, RayDepth{1.3f, 2};
constexpr float RaisedHeight = 1.5f;

// From the collider's node towards the attacker, by a share of the collider's size.
Vec3 Towards(const Collider& collider, Vec3 attacker, Depth depth) {
    const Vec3 position = collider.node->Position();
    // Extents of length 3 give a blow a reach of 0.6, and a beam 2, because 3.9 exceeds its limit.
    const float reach = std::min(Length(collider.WorldShape().Extents()) * depth.share, depth.limit);
    return CalcImpactPos(position + Normalized(attacker - position) * reach);
}

}  // namespace

Vec3 CalcHitPos(const Collider& collider, Vec3 attacker) {
    return Towards(collider, attacker, BlowDepth);
}

Vec3 CalcImpactPosRay(const Collider& collider, Vec3 attacker) {
    return Towards(collider, attacker, RayDepth);
}

Vec3 ResolveImpactPos(Vec3 hitPos, const Collider& collider, Vec3 attacker) {
    if (hitPos == HitAt::Ray) return CalcImpactPosRay(collider, attacker);
    // The one case that follows the attacker's height instead of using HitHeight.
    if (hitPos == HitAt::Raised) return attacker + Axis::Up * RaisedHeight;
    return CalcImpactPos(hitPos == HitAt::Attacker ? attacker : hitPos);
}
