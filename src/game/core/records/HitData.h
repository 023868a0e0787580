#pragma once

#include "engine/scene/Schema.h"

// One hit of a melee attack or a skill.
struct HitData {
    static void Describe(Schema<HitData>& schema);

    int indexFX = 0;  // the effect shown with the blow
    float scaleFX = 0;
    int indexCBFX = 0;  // the effect shown when it connects
    float scaleCBFX = 0;
    int indexHitPoint = 0;  // -1 asks for the follow-up effect
    int indexHitPower = 0;  // the camera shake, 0 to 3
    Vec3 impactPos{};       // relative to the attacker
    float impactRadius = 0;
    float dmgRatio = 0;   // a bonus: 0 is normal damage
    float forceRush = 0;  // pushes the attacker forward
    float forceKB = 0, durationKB = 0;
};
