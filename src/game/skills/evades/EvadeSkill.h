#pragma once

#include "game/combat/skills/Skill.h"

struct HitData;

// A short dash during which the fighter cannot be hurt. Begun just as a blow or a shot is about to land, it becomes a
// counter: a blast of the agent's element. As it stands, this is the evade of the six ranged agents.
class EvadeSkill : public Skill {
public:
    static void Describe(Schema<EvadeSkill>& schema);

    void TriggerSkill() override;

protected:
    static constexpr float CounterMoment = 0.03f;
    static constexpr float DashTime = 0.2f;

    virtual Routine R_Evade();
    virtual Vec3 DashDirection() const { return Normalized(Owner->moveVector); }
    virtual void CounterAttack();
    virtual void OnCounterShown(Node& /*effect*/) {}

    // Also sends nearby shots back. Counters are unlocked by the rank of the player's agent, whoever evades.
    bool CanCounter();
    void Blast();
    void SlowTime() const;
    void Dash();

    bool leavesAfterimages = true;

private:
    const HitData& Hit() const;

    bool dashesForward = false;  // when the fighter is not moving
    float scaleMulti = 0.13f;    // the counter effect's scale per unit of radius
    float slowMotion = 0.3f;     // real seconds, after a counter
};
