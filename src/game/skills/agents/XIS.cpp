// XIS's skills.
#include "base/Random.h"
#include "game/combat/skills/PSHelper.h"
#include "game/skills/BuffSkill.h"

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
        // The cooldown runs from the cast, so the wait for the clip and the shower itself both
        // count towards it.
        StartCooldown();
        PlaySound();
        ShowEffect(0, true);
        CallLater("EndCast", castTime, [this] { EndCast(); });  // in case the clip's event never comes
    }

    void OnTriggerSkill() override {
        // Without this the fallback timer could end the cast in the middle of the shower. From
        // here on the routine calls EndCast itself, after its last wait.
        CancelCall("EndCast");
        StartRoutine(R_TriggerSkill());
    }

    Routine R_TriggerSkill() {
        const Vec3 start = spots[0]->Position();
        // Only x and z come from the second spot. The height is fixed at DiscHeight, so the aim
        // does not change with how high that spot sits.
        const Vec3 middle = WithY(spots[1]->Position(), DiscHeight);
        // Twenty meteors at 0.05 s apart make a shower of one second. A value below 1 skips the
        // loop and goes straight to EndCast.
        for (int left = FloorToInt(Value(Meteors)); left > 0; --left) {
            const Vec2 offset = Random::InCircle() * discRadius;
            const Vec3 scatter{Vec2(Random::InSphere()), 0};
            // The direction is taken from the unscattered start, so scatter shifts a meteor's
            // whole path sideways instead of bending it back to the chosen point. The flat
            // offset's y becomes z, which lays the disc level.
            Fire(start + scatter, Normalized(middle + Vec3(offset.x, 0, offset.y) - start), PerkedValue(DamageBonus),
                 hitStun, 1);
            co_await Seconds(meteorPeriod);
        }
        EndCast();
    }

    void EndCast() {
        TurnOffInvincible();
        ShowEffect(0, false);
        PS_Effect[0]->node->Hide();
    }
};

// For a while nothing can hurt XIS, who also hits harder.
class XIS_Skill1 : public BuffSkill {
public:
    XIS_Skill1() {
        castTime = 0.7f;
        key = "SKILL1";
        auras = 2;
        isLasting = true;
    }

private:
    // These indices hold for this skill alone: 2 is the buff's length here, but the number of
    // meteors in XIS_Skill0.
    enum { BuffLength = 2, AttackBonus = 3, CooldownCut = 4 };

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        BeginBuff();
    }

    List<Buff> Buffs() const override { return {{"ATK", PerkedValue(AttackBonus)}}; }
    float Duration() const override { return Value(BuffLength); }
};

REGISTER_CLASS(XIS_Skill0);
REGISTER_CLASS(XIS_Skill1);
