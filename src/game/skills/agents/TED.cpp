// TED's skills.
#include "game/core/records/SO_Skill.h"
#include "game/skills/BuffSkill.h"

// A burst of heavy frost bolts, each of which pushes him back.
class TED_Skill0 : public AgentSkill {
public:
    static void Describe(Schema<TED_Skill0>& schema) {
        schema.Extends<AgentSkill>()
            .Field("boltPeriod", &TED_Skill0::boltPeriod)
            .Field("hitStun", &TED_Skill0::hitStun)
            .Field("muzzleOffset", &TED_Skill0::muzzleOffset)
            .Field("recoilRadius", &TED_Skill0::recoilRadius);
    }

private:
    enum { DamageBonus = 1, Bolts = 2, CooldownCut = 4 };

    float boltPeriod = 0.1f;  // and he is held for as long as the burst lasts
    float hitStun = 0.1f;
    float muzzleOffset = 1.1f;
    float recoilRadius = 5;

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        // The value is rounded down, so 5.9 gives five bolts. Below 1 the loop in R_TriggerSkill
        // fires nothing and the cast ends at once, with its cooldown started.
        const int numberOfProjectile = FloorToInt(Value(Bolts));
        // The hold is worked out from the count, not from castTime: eight bolts at 0.1 s make 0.8
        // s, which matches the waits in the routine.
        BeginCast(static_cast<float>(numberOfProjectile) * boltPeriod);
        PlaySound();
        StartRoutine(R_TriggerSkill(numberOfProjectile));
    }

    Routine R_TriggerSkill(int numberOfProjectile) {
        for (int i = 0; i < numberOfProjectile; ++i) {
            PlayClip();
            // Read afresh for each bolt, because the recoil of the one before has pushed him and
            // the spot may have moved.
            const Vec3 muzzle = spots[0]->Position();
            Owner->Recoil(so_Skill->Recoil, muzzle, recoilRadius);
            Fire(muzzle, AimAt(0), PerkedValue(DamageBonus), hitStun, muzzleOffset);
            co_await Seconds(boltPeriod);
        }
        // Reached one boltPeriod after the last bolt, since the loop also waits after that one.
        // The cooldown therefore counts from the end of the burst, not from the cast.
        TurnOffInvincible();
        Owner->FC->isAttacking = false;
        StartCooldown();
    }
};

// For a while he shoots faster and harder, and runs faster.
class TED_Skill1 : public BuffSkill {
public:
    TED_Skill1() {
        castTime = 0.9f;
        key = "TED_SKILL1";
    }

private:
    enum { SpeedBonus = 2, AttackBonus = 3, BuffLength = 4 };

    void Cast() override { BeginBuff(); }

    List<Buff> Buffs() const override {
        // One value drives both speeds: at 0.2, ASPEED gets -0.2 and MSPEED gets 0.2. The minus
        // sign is what makes him shoot faster.
        return {{"ASPEED", -Value(SpeedBonus)}, {"MSPEED", Value(SpeedBonus)}, {"ATK", PerkedValue(AttackBonus)}};
    }
    float Duration() const override { return Value(BuffLength); }
};

REGISTER_CLASS(TED_Skill0);
REGISTER_CLASS(TED_Skill1);
