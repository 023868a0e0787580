#pragma once

#include "game/combat/actor/LivingEntityControl.h"

// Sits beside an agent's animator and hands the events of its clips to the weapon and the skills.
class PlayerEvent : public LivingEntityControl {
public:
    static void Describe(Schema<PlayerEvent>& schema);

private:
    void OnRapidFire();
    void OnChargeShot();
    void OnHitMeleeAttack();
    void OnHitMeleeChargeAttack() {}
    void OnEndMeleeAttack();
    void EVADE();
    void SKILL0();
    void SKILL0_SUB(int index);
    void SKILL1();
    void SKILL1_SUB(int index);
    void INTERACTIONDIDFINISHED();
    void ShowCallbackFX(float height);
    void PlayAnimSFX(int index);
};

// Takes the place of PlayerEvent on a model that only poses: the same clips play, and nothing is fired.
class PlayerEvent_AF : public Component {
public:
    static void Describe(Schema<PlayerEvent_AF>& schema);

private:
    void Ignore() {}
};
