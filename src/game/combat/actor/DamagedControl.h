#pragma once

#include "game/combat/actor/Damage.h"
#include "game/combat/actor/LivingEntityControl.h"

// The one way in for every hit on a fighter: guards, criticals, the run's statistics, then hit-stun or death.
class DamagedControl : public LivingEntityControl {
public:
    static void Describe(Schema<DamagedControl>& schema);

    void Damaged(const Damage& hit);

private:
    void Block(const Damage& hit);
    int AmountOf(const Damage& hit) const;
    void CountHit(int amount, bool isExtra) const;
    void Die(Vec3 impactPos);
    void Flash(float strength) const;
    void DamagedAnimation();
    Routine R_Damaged();
    void TellGraph(std::string_view event) const;

    float KB_Duration = 0;  // the last hit's hit-stun
    float factorCriticalSlowDuration = 0.1f;
    float factorCriticalSlowAmount = 0.1f;
    float factorCriticalDamage = 2;
};
