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
    AIPlayerMelee() : AIPlayer(0.1f) {}

private:
    void LocomotionRanged() override;
    void Shot() override { SwingWeapon(); }
};

class AIPlayerRanged : public AIPlayer {
public:
    static void Describe(Schema<AIPlayerRanged>& schema);

    AIPlayerRanged() : AIPlayer(0.5f) {}

private:
    void LocomotionRanged() override;
    void Shot() override { FireWeapon(); }

    bool isExpectedShot = false;
    RangedAim aim;
};
