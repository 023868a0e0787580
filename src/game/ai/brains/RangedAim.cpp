/*
 * GetDirection keeps the target's position from one led aim to the next and extrapolates from the
 * difference; a straight aim leaves that memory untouched.
 */
#include "game/ai/brains/RangedAim.h"

#include "game/combat/actor/LivingEntity.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/records/SO_Projectile.h"

// Slow shots lead more: speed 20 gives 0.1 - 1.35 + 4.25 = 3, while at 100 the curve reaches 0 and
// the floor gives 0.5.
float RangedAim::CalcProjectileSpeedModifier(float speed) {
    return std::max(0.5f, 0.00025f * speed * speed - 0.0675f * speed + 4.25f);
}

Vec3 RangedAim::GetDirection(const LivingEntity& shooter, bool isExpectedShot) {
    const Vec3 target = shooter.cTarget->Position();
    if (!isExpectedShot) return target - shooter.Position();
    // The first aim at a target leads it by nothing.
    if (aimedAt != shooter.cTarget) {
        aimedAt = shooter.cTarget;
        targetPrePosition = target;
    }
    const float lead = CalcProjectileSpeedModifier(shooter.EC->currentWeapon->so_Projectile->projectileSpeed);
    targetNextPosition = target + (target - targetPrePosition) * shooter.distance * lead;
    targetPrePosition = target;
    return targetNextPosition - shooter.Position();
}
