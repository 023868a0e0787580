// What the values of the basic attack, the evade and the element mean, for LivingEntity::SkillValue. Each is numbered
// by the rank of its perk. The two skills of an agent name their own.
#pragma once

// The basic attack's depend on the kind of weapon.
namespace ShotValue {
inline constexpr int Force = 0, Mass = 2, Radius = 4;
}  // namespace ShotValue

namespace ChargeValue {
inline constexpr int Capacity = 2, Speed = 4;
}  // namespace ChargeValue

namespace MeleeValue {
inline constexpr int Speed = 0, DamageBonus = 2, AddedReach = 4;
}  // namespace MeleeValue

namespace EvadeValue {
inline constexpr int CounterReach = 1, CooldownCut = 3;
}  // namespace EvadeValue

// The extent is a status's duration, or a vortex's radius.
namespace ElementValue {
inline constexpr int Chance = 0, DamageRatio = 1, Effect = 3, Extent = 4;
}  // namespace ElementValue
