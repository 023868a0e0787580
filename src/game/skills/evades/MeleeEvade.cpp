#include "engine/animation/Animator.h"
#include "game/skills/evades/EvadeSkill.h"

// EVAN's and EDWIN's evade. It has clips of its own, and a counter is made on the spot, in place of the dash.
class MeleeEvade : public EvadeSkill {
    void TriggerSkill() override {
        if (!Owner->FC->isSkillAuto) EvadeSkill::TriggerSkill();
    }

    Routine R_Evade() override {
        Animator& anim = *Owner->anim;
        anim.ResetTrigger("IDLE_EVADE");
        anim.ResetTrigger("COUNTER");
        anim.SetTrigger("EVADE");
        Owner->ToggleTrailFX();
        Owner->FC->isEvade = true;
        Owner->rb->SetVelocity({});
        co_await Seconds(CounterMoment);

        if (CanCounter()) {
            Owner->StopAction();
            Blast();
            co_await Seconds(DashTime / 2);
            SlowTime();
            co_await Seconds(DashTime / 2);
        } else {
            PlaySound();
            Dash();
            co_await Seconds(DashTime);
        }

        Owner->FC->CheckInvincible(false);
        Owner->rb->SetVelocity({});
        Owner->FC->isEvade = false;
        if (!Owner->FC->isSkillAuto) anim.SetTrigger("IDLE_EVADE");
        StartCooldown();
    }
};

REGISTER_CLASS(MeleeEvade);
