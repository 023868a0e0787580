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
protected:
    static constexpr int GuardEnds = -1;

    virtual bool& IsGuarding() const = 0;
    virtual void BeginStrikes(float holdTime) = 0;
    // What he gains as he blinks.
    virtual void Reward() = 0;

    void RaiseGuard(float seconds) {
        BeginSequence(seconds);
        IsGuarding() = true;
        Owner->AddForceWithStop({});
        Owner->ToggleStaticFX(GuardEffect, true);
        PlaySound();
    }

    void DropGuard(float holdTime) {
        if (!std::exchange(IsGuarding(), false)) return;  // a counter is already on its way
        Lunge();
        BeginStrikes(holdTime);
    }

    void Counter() {
        if (std::exchange(IsGuarding(), false)) RestartRoutine("R_Blink", R_Blink());
    }

private:
    void OnTriggerSkill() override {
        if (IsRunning()) EndSequence();
    }

    Routine R_Blink() {
        constexpr float HoldTime = 1.2f;
        ContinueWith({}, HoldTime);
        SlowTime(0.3f);
        PlaySkillSound();
        co_await Seconds(0.3f);

        BlinkTo(targetPos);
        Reward();
        Lunge(0.1f);
        BeginStrikes(HoldTime);
    }
};

// His counter raises his attack.
class EDWIN_Skill0 : public GuardSkill {
    enum { DamageBonus = 1, AttackBonus = 2, CooldownCut = 4 };
    static constexpr int StrikesEnd = -2;
    static constexpr float buffDuration = 10;

    bool& IsGuarding() const override { return Owner->FC->isGuard_Skill0; }

    HitData ValueSetting(int index) const override {
        HitData hit = so_Skill->HitDataList[index];
        hit.dmgRatio += PerkedValue(DamageBonus);
        return hit;
    }

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        RaiseGuard(1);
    }

    void OnStage(int index) override {
        if (index == GuardedHit) {
            AddBuff("ATK", "SKILL0", Value(AttackBonus), buffDuration);
            Counter();
        } else if (index == GuardEnds) {
            DropGuard(1);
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
    enum { HealFactor = 2, DamageBonus = 3, AddedReach = 4 };
    static constexpr int FirstPartEnds = -2, SecondPartEnds = -3;
    static constexpr int SlowMotionHit = 1;
    static constexpr int GreatSlashEffect = 7;

    bool& IsGuarding() const override { return Owner->FC->isGuard_Skill1; }
    float AddedSize() const { return (Value(AddedReach) - 4) * 0.25f; }

    HitData ValueSetting(int index) const override {
        HitData hit = so_Skill->HitDataList[index];
        hit.dmgRatio += PerkedValue(DamageBonus);
        hit.impactRadius += Value(AddedReach);
        hit.scaleFX += AddedSize();
        return hit;
    }

    void Cast() override { RaiseGuard(1.5f); }

    void OnStage(int index) override {
        if (index == GuardedHit) {
            Counter();
        } else if (index == GuardEnds) {
            DropGuard(1.5f);
        } else if (index == FirstPartEnds) {
            ShowSkillFX();
            ContinueWith({"Skill1-2"}, 2.1f);
        } else if (index == SecondPartEnds) {
            EndSequence();
        } else if (SelectHit(index)) {
            if (index == SlowMotionHit) SlowTime(0.8f);
            Strike();
        }
    }

    void ShowSkillFX() const { Owner->ShowPooledFX(GreatSlashEffect, Position(), node->Forward(), AddedSize() + 1.5f); }

    void BeginStrikes(float holdTime) override { ContinueWith({"Skill1-1", "WEAPON_GRIP1"}, holdTime); }

    void Reward() override {
        Owner->SC->AddVital(static_cast<int>(Value(HealFactor) * targetfDMG));
        Owner->ToggleStaticFX(HealEffect, true);
    }
};

REGISTER_CLASS(EDWIN_Skill0);
REGISTER_CLASS(EDWIN_Skill1);
