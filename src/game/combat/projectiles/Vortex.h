#pragma once

#include "engine/scene/Component.h"

class LivingEntity;

// Drags the bodies on `layers` towards a point for one step. A fighter too heavy to be pulled shelters all that are
// found after it.
void PullBodies(Vec3 centre, float radius, LayerMask layers, float force, const LivingEntity& spared);

// The field that a wind impact leaves behind: it pulls bodies in, and grinds the fighters at its core.
class Vortex : public Component {
public:
    static void Describe(Schema<Vortex>& schema);

    void SetActiveVortex(LivingEntity& attacker, float radius, float trueDMG);

private:
    void OnStep() override;
    void OnHide() override;
    void DelayDeactive();
    Routine R_Vortex();

    LayerMask layerMask;
    float duration = 1.6f;
    float force = 2000;

    Ref<LivingEntity> Attacker;
    bool isActive = false;
    float radius_Affect = 0;
    float fTrueDMG = 0;
};
