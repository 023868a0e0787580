#pragma once

#include "game/combat/actor/LivingEntityControl.h"

// Sits beside an enemy's animator and hands the events of its clips to the weapon or to its behaviour graph's blow.
class AnimationEventHandler : public LivingEntityControl {
public:
    static void Describe(Schema<AnimationEventHandler>& schema);

private:
    void OnHide() override;

    void OnRapidFire();
    void OnMultipleRapidFire();
    void OnMeleeHitFSM();
    void SKILL1();
    void PlayAnimSFX(int index);
};

// The same for a simple melee enemy, whose clip has the one event "OnHit".
class Anim_MeleeOnHit : public LivingEntityControl {
public:
    static void Describe(Schema<Anim_MeleeOnHit>& schema);

private:
    void OnHit();
};
