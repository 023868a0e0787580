#pragma once

#include "game/ai/AI.h"

// Walks in, circles at close range and strikes: with a combo weapon at once, and otherwise after a short pause and
// a telegraphed wind-up, during which the player can counter.
class EnemyMelee : public AI {
private:
    void OnStart() override;
    void OnStep() override;
    void OnHide() override;

    void MoveCombat();
    bool isComboWeapon() const;
    void PlanHit();
    void Hit();
    Routine R_CounterDelay();
    void CloseCounterWindow();

    bool isCounterWindowOpen = false;
};
