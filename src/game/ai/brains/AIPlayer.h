#pragma once

#include "game/ai/AI.h"
#include "game/ai/brains/RangedAim.h"

// Plays the player's agent while auto mode is on. The two kinds differ in how they walk, look and attack.
class AIPlayer : public AI {
protected:
    explicit AIPlayer(float eyeHeight) : eyeHeight(eyeHeight) {}

    virtual void LocomotionRanged() = 0;
    virtual void Shot() = 0;

private:
    void OnStep() override;
    bool CheckVisibleEnemy() const;

    const float eyeHeight;
};

class AIPlayerMelee : public AIPlayer {
public:
    static constexpr float EyeHeight = 0.1f;  // above its feet, from where it sees what is in its way

    AIPlayerMelee() : AIPlayer(EyeHeight) {}

private:
    void LocomotionRanged() override;
    void Shot() override { SwingWeapon(); }
};

class AIPlayerRanged : public AIPlayer {
public:
    static void Describe(Schema<AIPlayerRanged>& schema);

    static constexpr float EyeHeight = 0.5f;

    AIPlayerRanged() : AIPlayer(EyeHeight) {}

private:
    void OnShow() override {
        AI::OnShow();
        aim.Forget();
    }
    void LocomotionRanged() override;
    void Shot() override { FireWeapon(); }

    bool isExpectedShot = false;
    RangedAim aim;
};
