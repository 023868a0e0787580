// TED's skills.
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Skill.h"
#include "game/skills/AgentSkill.h"

// A burst of heavy frost bolts, each of which pushes him back.
class TED_Skill0 : public AgentSkill {
    enum { DamageBonus = 1, Bolts = 2, CooldownCut = 4 };
    static constexpr float BoltPeriod = 0.1f;

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        const int numberOfProjectile = FloorToInt(Value(Bolts));
        BeginCast(static_cast<float>(numberOfProjectile) * BoltPeriod);
        PlaySound();
        StartRoutine(R_TriggerSkill(numberOfProjectile));
    }

    Routine R_TriggerSkill(int numberOfProjectile) {
        for (int i = 0; i < numberOfProjectile; ++i) {
            PlayClip();
            const Vec3 muzzle = spots[0]->Position();
            Owner->Recoil(so_Skill->Recoil, muzzle, 5);
            Fire(muzzle, AimAt(0), PerkedValue(DamageBonus), 0.1f, 1.1f);
            co_await Seconds(BoltPeriod);
        }
        TurnOffInvincible();
        Owner->FC->isAttacking = false;
        StartCooldown();
    }
};

// For a while he shoots faster and harder, and runs faster. The cooldown starts when that is over.
class TED_Skill1 : public AgentSkill {
    enum { SpeedBonus = 2, AttackBonus = 3, Duration = 4 };
    static constexpr const char* Key = "TED_SKILL1";

    void Cast() override {
        BeginCast(0.9f);
        RestartRoutine("R_CheckDuration", R_CheckDuration());
    }

    Routine R_CheckDuration() {
        co_await Seconds(0.3f);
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
