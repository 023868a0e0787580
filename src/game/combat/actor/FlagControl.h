#pragma once

#include "engine/scene/Component.h"

// A fighter's state, as the flags that weapons, skills, brains and the run controller set and test.
class FlagControl : public Component {
public:
    static void Describe(Schema<FlagControl>& schema);

    void InitStatusFlag();
    void InitCheckFlag();

    // Changes nothing while a skill or a buff holds the invincibility, so an evade can neither start nor end theirs.
    void CheckInvincible(bool isOn);
    // The player's agent, or an agent fighting against it.
    bool IsAgent() const { return isPlayer || isPlayableAI; }

    // Identity: given by the template, never cleared.
    bool isPlayer = false;
    bool isPlayableAI = false;
    bool isEnemyAI = false;
    bool isObjectAI = false;
    bool isExtraAI = false;
    bool isBossAI = false;
    bool isMegaBossAI = false;

    bool isAuto = false;  // steered by its brain, on a kinematic body

    // Cleared by InitStatusFlag.
    bool isActive = false;  // takes part in the fight
    bool isDeath = false;
    bool isAttacking = false;
    bool isHitting = false;    // a blow is on its way: the window for a counter
    bool isSkillAuto = false;  // a skill owns the body
    bool isStun = false;
    bool isDamaged = false;  // in hit-stun
    bool isEvade = false;

    // Cleared by InitCheckFlag.
    bool isRelax = false;  // regenerating
    bool isInvincible = false;
    bool isInvincibleSkillOn = false;
    bool isInvincibleBuffOn = false;
    bool isHide = false;  // enemies cannot target it
    bool isGuard_Skill0 = false;
    bool isGuard_Skill1 = false;
    bool isImmuneFire = false;
    bool isImmuneNature = false;
    bool isImmuneMaterial = false;
    bool isImmuneWater = false;
    bool isImmuneLightning = false;
};
