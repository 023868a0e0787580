#pragma once

#include "game/ai/AI.h"
#include "game/ai/brains/RangedAim.h"

// Keeps its distance, circles, and fires after a random pause, or at once if it is an agent. When it cannot see the
// player it walks towards them.
class EnemyRanged : public AI {
public:
    static void Describe(Schema<EnemyRanged>& schema);

private:
    void OnShow() override {
        AI::OnShow();
        aim.Forget();
    }
    void OnStart() override;
    void OnStep() override;

    bool CheckVisiblePlayer() const;
    void LocomotionRanged();
    void MoveRangedSearch();
    void PlanShot();
    void Shot();

    bool isExpectedShot = false;
    RangedAim aim;
};
