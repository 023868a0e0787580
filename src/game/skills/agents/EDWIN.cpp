// EDWIN's skills.
#include "engine/animation/Animator.h"
#include "game/combat/actor/HitPoints.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/records/SO_Skill.h"
#include "game/skills/SwordSkill.h"

namespace {

enum StaticEffect { BuffEffect, HealEffect, GuardEffect };

}  // namespace

// A guard, and then a sword sequence. A hit on the guard starts the sequence early, with a blink to the attacker.
class GuardSkill : public SwordSkill {
public:
    static void Describe(Schema<GuardSkill>& schema) {
        schema.Extends<AgentSkill>()
            .Field("guardTime", &GuardSkill::guardTime)
            .Field("blinkDelay", &GuardSkill::blinkDelay)
            .Field("strikeTime", &GuardSkill::strikeTime)
            .Field("blinkLunge", &GuardSkill::blinkLunge);
    }

protected:
    static constexpr int GuardEnds = -1;

    float guardTime = 1;  // the most that the guard may last, and then the strikes that follow it

    virtual bool& IsGuarding() const = 0;
    virtual void BeginStrikes(float holdTime) = 0;
    // What he gains as he blinks.
    virtual void Reward() = 0;

    void RaiseGuard() {
        BeginSequence(guardTime);
        IsGuarding() = true;
        Owner->AddForceWithStop({});
        Owner->ToggleStaticFX(GuardEffect, true);
        PlaySound();
    }

    void DropGuard() {
        if (!std::exchange(IsGuarding(), false)) return;  // a counter is already on its way
        Lunge();
        BeginStrikes(guardTime);
    }

    void Counter() {
        if (std::exchange(IsGuarding(), false)) RestartRoutine("R_Blink", R_Blink());
    }

private:
    void OnTriggerSkill() override {
        if (IsRunning()) EndSequence();
    }

    Routine R_Blink() {
        ContinueWith({}, strikeTime);
        SlowTime(blinkDelay);
        PlaySkillSound();
        co_await Seconds(blinkDelay);

        BlinkTo(targetPos, BlinkGap());
        Reward();
        Lunge(blinkLunge);
        BeginStrikes(strikeTime);
    }

    float blinkDelay = 0.3f;  // from the guarded hit to the blink, all in slow motion
    float strikeTime = 1.2f;  // the most that the strikes after a blink may last
    float blinkLunge = 0.1f;  // a share of the first strike's push
};

// His counter raises his attack.
class EDWIN_Skill0 : public GuardSkill {
public:
    static void Describe(Schema<EDWIN_Skill0>& schema) {
        schema.Extends<GuardSkill>().Field("buffDuration", &EDWIN_Skill0::buffDuration);
    }

private:
    enum { DamageBonus = 1, AttackBonus = 2, CooldownCut = 4 };
    static constexpr int StrikesEnd = -2;

    float buffDuration = 10;

    bool& IsGuarding() const override { return Owner->FC->isGuard_Skill0; }

    HitData ValueSetting(int index) const override {
        HitData hit = so_Skill->HitDataList[index];
        hit.dmgRatio += PerkedValue(DamageBonus);
        return hit;
    }

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        RaiseGuard();
    }

    void OnStage(int index) override {
        if (index == GuardedHit) {
            AddBuff("ATK", "SKILL0", Value(AttackBonus), buffDuration);
            Counter();
        } else if (index == GuardEnds) {
            DropGuard();
        } else if (index == StrikesEnd) {
            EndSequence();
        } else if (SelectHit(index)) {
            if (index != 0) Lunge();
            Strike();
            if (fHitData.indexHitPoint == -1) Owner->ShowCallbackFX(HitHeight);
        }
    }

    void BeginStrikes(float holdTime) override { ContinueWith({"Skill0-1"}, holdTime); }
    void Reward() override { Owner->ToggleStaticFX(BuffEffect, true); }
};

// His counter heals him by a multiple of the damage that he blocked, and the sequence ends in a great slash.
class EDWIN_Skill1 : public GuardSkill {
public:
    static void Describe(Schema<EDWIN_Skill1>& schema) {
        schema.Extends<GuardSkill>()
            .Field("slashTime", &EDWIN_Skill1::slashTime)
            .Field("slowMotion", &EDWIN_Skill1::slowMotion);
    }

    EDWIN_Skill1() { guardTime = 1.5f; }

private:
    enum { HealFactor = 2, DamageBonus = 3, AddedReach = 4 };
    static constexpr int FirstPartEnds = -2, SecondPartEnds = -3;
    static constexpr int SlowMotionHit = 1;
    static constexpr int GreatSlashEffect = 7;
    // The effects have their plain sizes at this reach, and grow with the reach beyond it.
    static constexpr float PlainReach = 4, GrowthPerReach = 0.25f, GreatSlashSize = 1.5f;

    float slashTime = 2.1f;   // the most that the great slash may last
    float slowMotion = 0.8f;  // real seconds, at the hit that leads to it

    bool& IsGuarding() const override { return Owner->FC->isGuard_Skill1; }
    float AddedSize() const { return (Value(AddedReach) - PlainReach) * GrowthPerReach; }

    HitData ValueSetting(int index) const override {
        HitData hit = so_Skill->HitDataList[index];
        hit.dmgRatio += PerkedValue(DamageBonus);
        hit.impactRadius += Value(AddedReach);
        hit.scaleFX += AddedSize();
        return hit;
    }

    void Cast() override { RaiseGuard(); }

    void OnStage(int index) override {
        if (index == GuardedHit) {
            Counter();
        } else if (index == GuardEnds) {
            DropGuard();
        } else if (index == FirstPartEnds) {
            ShowSkillFX();
            ContinueWith({"Skill1-2"}, slashTime);
        } else if (index == SecondPartEnds) {
            EndSequence();
        } else if (SelectHit(index)) {
            if (index == SlowMotionHit) SlowTime(slowMotion);
            Strike();
        }
    }

    void ShowSkillFX() const {
        Owner->ShowPooledFX(GreatSlashEffect, Position(), node->Forward(), AddedSize() + GreatSlashSize);
    }

    void BeginStrikes(float holdTime) override { ContinueWith({"Skill1-1", "WEAPON_GRIP1"}, holdTime); }

    void Reward() override {
        Owner->SC->AddVital(static_cast<int>(Value(HealFactor) * targetfDMG));
        Owner->ToggleStaticFX(HealEffect, true);
    }
};

REGISTER_CLASS(EDWIN_Skill0);
REGISTER_CLASS(EDWIN_Skill1);
