// Where a hit is shown and pushes from. Hit points lie at one height, that of a fighter's chest.
#pragma once

#include "base/Math.h"

class Collider;

inline constexpr float HitHeight = 3.5f;

// Stand-ins for a contact point, for hits that have none.
namespace HitAt {
inline constexpr Vec3 Ray{0, -10, 0};       // on each target's side towards the attacker
inline constexpr Vec3 Raised{0, -5, 0};     // just above the attacker's feet
inline constexpr Vec3 Attacker{0, -15, 0};  // where the attacker stands

// Beams and sweeps strike at once: they spare their owner, and no hit uses them up.
inline bool IsInstant(Vec3 hitPos) {
    return hitPos == Ray || hitPos == Raised;
}
}  // namespace HitAt

// For a blow: a little way from the collider towards the attacker.
Vec3 CalcHitPos(const Collider& collider, Vec3 attacker);
// For a beam: in front of the collider, as the attacker sees it.
Vec3 CalcImpactPosRay(const Collider& collider, Vec3 attacker);
inline Vec3 CalcImpactPos(Vec3 position) {
    return WithY(position, HitHeight);
}
// The point that a contact point or a stand-in means for one collider.
Vec3 ResolveImpactPos(Vec3 hitPos, const Collider& collider, Vec3 attacker);
