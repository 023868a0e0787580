// XIS's skills.
#include "base/Random.h"
#include "game/core/hub/SDB.h"
#include "game/skills/AgentSkill.h"

// A shower of meteors from the first spot, high above, on to a disc below the second.
class XIS_Skill0 : public AgentSkill {
    enum { DamageBonus = 1, Meteors = 2, CooldownCut = 4 };
    static constexpr float HoldTime = 0.7f;
    static constexpr float DiscRadius = 7;
    static constexpr float MeteorPeriod = 0.05f;

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        BeginCast(HoldTime);
        StartCooldown();
        PlaySound();
        ShowEffect(0, true);
        CallLater("EndCast", HoldTime, [this] { EndCast(); });  // in case the clip's event never comes
    }

    void OnTriggerSkill() override {
        CancelCall("EndCast");
        StartRoutine(R_TriggerSkill());
    }

    Routine R_TriggerSkill() {
        const Vec3 start = spots[0]->Position();
        const Vec3 middle = WithY(spots[1]->Position(), 1);
        for (int left = FloorToInt(Value(Meteors)); left > 0; --left) {
            const Vec2 offset = Random::InCircle() * DiscRadius;
            const Vec3 scatter{Vec2(Random::InSphere()), 0};
            Fire(start + scatter, Normalized(middle + Vec3(offset.x, 0, offset.y) - start), PerkedValue(DamageBonus),
                 0.1f, 1);
            co_await Seconds(MeteorPeriod);
        }
        EndCast();
    }

    void EndCast() {
        TurnOffInvincible();
        ShowEffect(0, false);
    }
};

// For a while nothing can hurt XIS, who also hits harder. The cooldown starts when that is over.
class XIS_Skill1 : public AgentSkill {
    enum { Duration = 2, AttackBonus = 3, CooldownCut = 4 };

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        BeginCast(0.7f);
        Owner->FC->isInvincibleBuffOn = true;  // so that the other skill's end does not take it away
        RestartRoutine("R_CheckDuration", R_CheckDuration());
    }

    Routine R_CheckDuration() {
        co_await Seconds(0.3f);
        ShowAuras(true);
        SDB::ShakeCamera(2);
        AddBuff("ATK", "SKILL1", PerkedValue(AttackBonus), Value(Duration));

        co_await Seconds(Value(Duration));
        EndBuff("ATK", "SKILL1");
        ShowAuras(false);
        Owner->FC->isInvincibleBuffOn = false;
        TurnOffInvincible();
        StartCooldown();
    }

    void ShowAuras(bool isOn) const {
        ShowEffect(0, isOn);
        ShowEffect(1, isOn);
        Owner->SetGlow(isOn);
    }
};

REGISTER_CLASS(XIS_Skill0);
REGISTER_CLASS(XIS_Skill1);
