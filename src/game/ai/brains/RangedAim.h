#pragma once

#include "base/Math.h"
#include "engine/scene/Ref.h"

class LivingEntity;

// Where a shooter aims: at its target, or ahead of it by how far it moved since the last aim.
class RangedAim {
public:
    // How many times the target's last move a shot of this speed must lead it by, for each unit of distance.
    static float CalcProjectileSpeedModifier(float speed);

    Vec3 GetDirection(const LivingEntity& shooter, bool isExpectedShot);
    // A brain that is shown again has not seen its target move.
    void Forget() { aimedAt = {}; }

private:
    Ref<LivingEntity> aimedAt;
    Vec3 targetPrePosition{};
    Vec3 targetNextPosition{};
};
