#pragma once

#include "engine/scene/Component.h"

class LivingEntity;

// An element's status on one fighter: a pooled effect that hangs on it for a while, then hides itself.
class MGEffect : public Component {
public:
    // The effect of this element that is running on the fighter, if any.
    static Ref<MGEffect> Find(int element, const LivingEntity& target);
    static void Attach(int element, LivingEntity& attacker, LivingEntity& target, float trueDMG, float duration);

    // It lasts its whole duration again, with its first attacker and damage.
    void ResetTime() { currentDuration = 0; }

protected:
    virtual Routine R_CheckDuration() = 0;

    bool IsOver() const;
    // Waits until it is over, looking once a period.
    Routine R_Last(float period);
    // One tick of the element's damage.
    void Hurt() const;
    // Passes the effect on to the fighters that touch this one.
    void Spread() const;

    Ref<LivingEntity> attackerLivingEntity;
    Ref<LivingEntity> targetLivingEntity;
    float fValue = 0;  // the attacker's effect value: the share of a tick, or the depth of a frost
    float currentDuration = 0;

private:
    Routine R_Run();

    int indexElement = 0;
    float initialDuration = 0;
    float trueDMG = 0;
    float dmg = 0;
};
