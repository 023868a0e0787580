// XIS's skills.
#include "base/Random.h"
#include "game/core/hub/SDB.h"
#include "game/skills/AgentSkill.h"

// A shower of meteors from the first spot, high above, on to a disc below the second.
class XIS_Skill0 : public AgentSkill {
public:
    static void Describe(Schema<XIS_Skill0>& schema) {
        schema.Extends<AgentSkill>()
            .Field("discRadius", &XIS_Skill0::discRadius)
            .Field("meteorPeriod", &XIS_Skill0::meteorPeriod)
            .Field("hitStun", &XIS_Skill0::hitStun);
    }

    XIS_Skill0() { castTime = 0.7f; }

private:
    enum { DamageBonus = 1, Meteors = 2, CooldownCut = 4 };
    static constexpr float DiscHeight = 1;

    float discRadius = 7;
    float meteorPeriod = 0.05f;
    float hitStun = 0.1f;

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        BeginCast();
        StartCooldown();
        PlaySound();
        ShowEffect(0, true);
        CallLater("EndCast", castTime, [this] { EndCast(); });  // in case the clip's event never comes
    }

    void OnTriggerSkill() override {
        CancelCall("EndCast");
        StartRoutine(R_TriggerSkill());
    }

    Routine R_TriggerSkill() {
        const Vec3 start = spots[0]->Position();
        const Vec3 middle = WithY(spots[1]->Position(), DiscHeight);
        for (int left = FloorToInt(Value(Meteors)); left > 0; --left) {
            const Vec2 offset = Random::InCircle() * discRadius;
            const Vec3 scatter{Vec2(Random::InSphere()), 0};
            Fire(start + scatter, Normalized(middle + Vec3(offset.x, 0, offset.y) - start), PerkedValue(DamageBonus),
                 hitStun, 1);
            co_await Seconds(meteorPeriod);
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
public:
    static void Describe(Schema<XIS_Skill1>& schema) {
        schema.Extends<AgentSkill>().Field("buffDelay", &XIS_Skill1::buffDelay);
    }

    XIS_Skill1() { castTime = 0.7f; }

private:
    enum { Duration = 2, AttackBonus = 3, CooldownCut = 4 };

    float buffDelay = 0.3f;  // from the start of the clip

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        BeginCast();
        Owner->FC->isInvincibleBuffOn = true;  // so that the other skill's end does not take it away
        RestartRoutine("R_CheckDuration", R_CheckDuration());
    }

    Routine R_CheckDuration() {
        co_await Seconds(buffDelay);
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
