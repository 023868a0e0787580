// EVAN's skills.
#include "engine/animation/Animator.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/records/SO_Skill.h"
#include "game/skills/SwordSkill.h"

// Both of his skills end in a cut after which he holds the pose.
class DrawCutSkill : public SwordSkill {
protected:
    void BeginDash(float holdTime) {
        PlaySkillSound();
        BeginSequence(holdTime);
        Lunge();
    }

    void CutAndHold(float seconds) {
        StartClosing();
        Strike();
        Owner->AddForceWithStop({});
        Owner->anim->speed = 0;
        CallLater("ResetAnim", seconds, [this] {
            Owner->SetGlow(false);
            Owner->anim->speed = 1;
        });
    }

    void ShowFX(int indexFX) const {
        const Vec3 centre = GetWeapon().tr_Spot->Position();
        Owner->ShowPooledFX(indexFX, WithY(centre, 2.2f), Level(centre - Owner->Position()), fHitData.scaleFX);
    }
};

// A dash and one cut, which opens up to twice more while he stands still.
class EVAN_Skill0 : public DrawCutSkill {
    enum { DamageBonus = 1, Cuts = 2, AddedReach = 4 };
    enum { FirstCutEffect = 3, LaterCutEffect = 4 };

    HitData ValueSetting(int index) const override {
        HitData hit = so_Skill->HitDataList[index];
        hit.dmgRatio += PerkedValue(DamageBonus);
        hit.impactRadius += Value(AddedReach);
        hit.scaleFX += (Value(AddedReach) - 5) * 0.2f;
        return hit;
    }

    void Cast() override { BeginDash(1.9f); }

    void OnTriggerSkill() override {
        if (IsRunning()) RestartRoutine("R_Cuts", R_Cuts());
    }

    Routine R_Cuts() {
        const int numberOfShot = static_cast<int>(Value(Cuts));
        CutAndHold(0.7f);
        ShowFX(FirstCutEffect);
        co_await Seconds(0.1f);
        SlowTime(0.2f);
        co_await Seconds(0.1f);
        if (numberOfShot >= 2) CutAgain();
        co_await Seconds(0.2f);
        if (numberOfShot >= 3) CutAgain();
        Sheathe();
    }

    void CutAgain() {
        SlowTime(0.2f);
        SelectHit(1);
        GetWeapon().tr_Spot->SetLocalPosition(fHitData.impactPos);
        Strike();
        ShowFX(LaterCutEffect);
    }
};

// A long combo in up to three parts, as far as its length reaches, and a finishing cut in slow motion.
class EVAN_Skill1 : public DrawCutSkill {
    enum { ComboLength = 2, DamageBonus = 3, AddedReach = 4 };
    static constexpr int FirstPartEnds = -1, SecondPartEnds = -2, ThirdPartEnds = -3;
    static constexpr int SecondPartLength = 7, ThirdPartLength = 10;
    static constexpr int FinishingHit = 2;
    static constexpr int FinishEffect = 4;

    HitData ValueSetting(int index) const override {
        HitData hit = so_Skill->HitDataList[index];
        // The two light cuts of the flurry never grow.
        hit.dmgRatio = index == 0 ? -0.8f : index == 1 ? -0.6f : hit.dmgRatio + PerkedValue(DamageBonus);
        hit.impactRadius += Value(AddedReach);
        hit.scaleFX += Value(AddedReach) * 0.5f;
        return hit;
    }

    void Cast() override { BeginDash(2); }

    void OnTriggerSkill() override {
        if (IsRunning()) EndSequence();
    }

    void OnStage(int index) override {
        const int numberOfShot = static_cast<int>(Value(ComboLength));
        if (index == FirstPartEnds && numberOfShot >= SecondPartLength) {
            ContinueWith({"Skill1-1"}, 1.5f);
        } else if (index == SecondPartEnds && numberOfShot >= ThirdPartLength) {
            ContinueWith({"Skill1-2"}, 1.5f);
        } else if (index == FirstPartEnds || index == SecondPartEnds || index == ThirdPartEnds) {
            EndSequence();
        } else if (SelectHit(index)) {
            Lunge();
            Strike();
        }
    }

    void EndSequence() override { RestartRoutine("R_Finish", R_Finish()); }

    Routine R_Finish() {
        constexpr float PoseTime = 0.3f;
        SelectHit(FinishingHit);
        CutAndHold(PoseTime);
        ShowFX(FinishEffect);
        SlowTime(0.7f);
        co_await Seconds(PoseTime);
        Sheathe();
        Owner->anim->SetTrigger("IDLE");
    }
};

REGISTER_CLASS(EVAN_Skill0);
REGISTER_CLASS(EVAN_Skill1);
