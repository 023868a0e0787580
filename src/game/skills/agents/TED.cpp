// TED's skills.
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Skill.h"
#include "game/skills/AgentSkill.h"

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
        const int numberOfProjectile = FloorToInt(Value(Bolts));
        BeginCast(static_cast<float>(numberOfProjectile) * boltPeriod);
        PlaySound();
        StartRoutine(R_TriggerSkill(numberOfProjectile));
    }

    Routine R_TriggerSkill(int numberOfProjectile) {
        for (int i = 0; i < numberOfProjectile; ++i) {
            PlayClip();
            const Vec3 muzzle = spots[0]->Position();
            Owner->Recoil(so_Skill->Recoil, muzzle, recoilRadius);
            Fire(muzzle, AimAt(0), PerkedValue(DamageBonus), hitStun, muzzleOffset);
            co_await Seconds(boltPeriod);
        }
        TurnOffInvincible();
        Owner->FC->isAttacking = false;
        StartCooldown();
    }
};

// For a while he shoots faster and harder, and runs faster. The cooldown starts when that is over.
class TED_Skill1 : public AgentSkill {
public:
    static void Describe(Schema<TED_Skill1>& schema) {
        schema.Extends<AgentSkill>().Field("buffDelay", &TED_Skill1::buffDelay);
    }

    TED_Skill1() { castTime = 0.9f; }

private:
    enum { SpeedBonus = 2, AttackBonus = 3, Duration = 4 };
    static constexpr const char* Key = "TED_SKILL1";

    float buffDelay = 0.3f;  // from the start of the clip

    void Cast() override {
        BeginCast();
        RestartRoutine("R_CheckDuration", R_CheckDuration());
    }

    Routine R_CheckDuration() {
        co_await Seconds(buffDelay);
        Owner->SetGlow(true);
        ShowEffect(0, true);
        SDB::ShakeCamera(2);
        const float duration = Value(Duration);
        AddBuff("ASPEED", Key, -Value(SpeedBonus), duration);
        AddBuff("MSPEED", Key, Value(SpeedBonus), duration);
        AddBuff("ATK", Key, PerkedValue(AttackBonus), duration);
        TurnOffInvincible();

        co_await Seconds(duration);
        for (const char* stat : {"ASPEED", "MSPEED", "ATK"}) EndBuff(stat, Key);
        Owner->SetGlow(false);
        ShowEffect(0, false);
        StartCooldown();
    }
};

REGISTER_CLASS(TED_Skill0);
REGISTER_CLASS(TED_Skill1);
