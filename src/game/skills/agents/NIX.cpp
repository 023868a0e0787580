// NIX's skills.
#include "engine/animation/Animator.h"
#include "game/core/records/SO_Skill.h"
#include "game/skills/VolleySkill.h"

// A broadside of fire shells.
class NIX_Skill0 : public VolleySkill {
public:
    NIX_Skill0() : VolleySkill({.holdTime = 0.7f, .countValue = 2, .damageValue = 1, .muzzleOffset = 2.5f}) {}
};

// A leap high into the air, from where shells rain down in a ring.
class NIX_Skill1 : public AgentSkill {
    enum { Shells = 2, DamageBonus = 3 };
    static constexpr float LeapHeight = 10;
    static constexpr float Throw = 5;

    void Cast() override {
        BeginCast(1.1f);
        StartRoutine(R_TriggerSkill());
    }

    Routine R_TriggerSkill() {
        Body& body = *Owner->rb;
        Owner->SetGlow(true);
        ShowPooledEffect(0, Position() + Axis::Up * 0.5f);
        body.SetGravity(false);
        co_await Seconds(0.05f);

        const Vec3 originalPostion = Owner->Position();
        Owner->node->SetPosition(originalPostion + Axis::Up * LeapHeight);
        RestartRoutine("R_Glide", R_Glide(-LeapHeight, 0.25f));
        co_await Seconds(0.3f);

        SlowTime(0.8f);
        PlaySound();
        RainShells();
        body.SetCollides(false);
        co_await Seconds(0.5f);

        body.SetCollides(true);
        Owner->node->SetPosition(originalPostion);
        RestartRoutine("R_Glide", R_Glide(LeapHeight, 0.12f));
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
            Fire(spots[i]->Position(), (AimAt(i) - Axis::Up) * Throw, PerkedValue(DamageBonus), FirstHit().durationKB,
                 1);
    }
};

REGISTER_CLASS(NIX_Skill0);
REGISTER_CLASS(NIX_Skill1);
