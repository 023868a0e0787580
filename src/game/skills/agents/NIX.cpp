// NIX's skills.
#include "engine/animation/Animator.h"
#include "game/core/records/SO_Skill.h"
#include "game/skills/VolleySkill.h"

// A broadside of fire shells.
class NIX_Skill0 : public VolleySkill {
public:
    NIX_Skill0() : VolleySkill(2, 1) {
        castTime = 0.7f;
        muzzleOffset = 2.5f;
    }
};

// A leap high into the air, from where shells rain down in a ring.
class NIX_Skill1 : public AgentSkill {
public:
    static void Describe(Schema<NIX_Skill1>& schema) {
        schema.Extends<AgentSkill>()
            .Field("leapHeight", &NIX_Skill1::leapHeight)
            .Field("leapDelay", &NIX_Skill1::leapDelay)
            .Field("aimTime", &NIX_Skill1::aimTime)
            .Field("slowMotion", &NIX_Skill1::slowMotion)
            .Field("hangTime", &NIX_Skill1::hangTime)
            .Field("throwSpeed", &NIX_Skill1::throwSpeed);
    }

    NIX_Skill1() { castTime = 1.1f; }

private:
    enum { Shells = 2, DamageBonus = 3 };
    static constexpr float LaunchEffectHeight = 0.5f;
    static constexpr float ShellFlashOffset = 1;
    static constexpr float RiseTime = 0.25f, FallTime = 0.12f;  // that her figure takes to catch up

    float leapHeight = 10;
    float leapDelay = 0.05f;  // from the start to the leap
    float aimTime = 0.3f;     // from the leap to the rain
    float slowMotion = 0.8f;  // real seconds, from the rain on
    float hangTime = 0.5f;    // from the rain to the fall
    float throwSpeed = 5;     // down, and outwards to each spot

    void Cast() override {
        BeginCast();
        StartRoutine(R_TriggerSkill());
    }

    Routine R_TriggerSkill() {
        Body& body = *Owner->rb;
        Owner->SetGlow(true);
        ShowPooledEffect(0, Position() + Axis::Up * LaunchEffectHeight);
        body.SetGravity(false);
        co_await Seconds(leapDelay);

        const Vec3 originalPostion = Owner->Position();
        Owner->node->SetPosition(originalPostion + Axis::Up * leapHeight);
        RestartRoutine("R_Glide", R_Glide(-leapHeight, RiseTime));
        co_await Seconds(aimTime);

        SlowTime(slowMotion);
        PlaySound();
        RainShells();
        body.SetCollides(false);
        co_await Seconds(hangTime);

        body.SetCollides(true);
        Owner->node->SetPosition(originalPostion);
        RestartRoutine("R_Glide", R_Glide(leapHeight, FallTime));
        body.SetGravity(true);
        TurnOffInvincible();
        Owner->SetGlow(false);
        StartCooldown();
    }

    // The rules move her in one jump; her figure is drawn catching up.
    Routine R_Glide(float fromHeight, float seconds) {
        for (float left = 1; left > 0; left -= Time::Delta() / seconds) {
            Owner->anim->node->SetDrawOffset(Axis::Up * (fromHeight * left * left));
            co_await NextFrame();
        }
        Owner->anim->node->SetDrawOffset({});
    }

    void StopAllSkillCoroutines() override {
        AgentSkill::StopAllSkillCoroutines();
        Owner->anim->node->SetDrawOffset({});
    }

    void RainShells() const {
        const int numberOfShot = std::min(static_cast<int>(Value(Shells)), spots.Count());
        for (int i = 0; i < numberOfShot; ++i)
            Fire(spots[i]->Position(), (AimAt(i) - Axis::Up) * throwSpeed, PerkedValue(DamageBonus),
                 FirstHit().durationKB, ShellFlashOffset);
    }
};

REGISTER_CLASS(NIX_Skill0);
REGISTER_CLASS(NIX_Skill1);
