// EVAN's skills.
#include "engine/animation/Animator.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/records/SO_Skill.h"
#include "game/skills/SwordSkill.h"

// Both of his skills end in a cut after which he holds the pose.
class DrawCutSkill : public SwordSkill {
protected:
    static constexpr float CutEffectHeight = 2.2f;

    // Each skill has a sound of its own.
    void BeginDash(float holdTime) {
        PlaySound();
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
        Owner->ShowPooledFX(indexFX, WithY(centre, CutEffectHeight), Level(centre - Owner->Position()),
                            fHitData.scaleFX);
    }
};

// A dash and one cut, which opens up to twice more while he stands still.
class EVAN_Skill0 : public DrawCutSkill {
public:
    static void Describe(Schema<EVAN_Skill0>& schema) {
        schema.Extends<AgentSkill>()
            .Field("dashTime", &EVAN_Skill0::dashTime)
            .Field("poseTime", &EVAN_Skill0::poseTime)
            .Field("cutPeriod", &EVAN_Skill0::cutPeriod)
            .Field("slowMotion", &EVAN_Skill0::slowMotion);
    }

private:
    enum { DamageBonus = 1, Cuts = 2, AddedReach = 4 };
    enum { FirstCutEffect = 3, LaterCutEffect = 4 };
    // The cut effect has its plain size at this reach, and grows with the reach beyond it.
    static constexpr float PlainReach = 5, GrowthPerReach = 0.2f;

    float dashTime = 1.9f;    // the most that the dash may last before the cut
    float poseTime = 0.7f;    // that he holds still after the first cut
    float cutPeriod = 0.2f;   // from cut to cut
    float slowMotion = 0.2f;  // real seconds at each later cut, and halfway to the second

    HitData ValueSetting(int index) const override {
        HitData hit = so_Skill->HitDataList[index];
        hit.dmgRatio += PerkedValue(DamageBonus);
        hit.impactRadius += Value(AddedReach);
        hit.scaleFX += (Value(AddedReach) - PlainReach) * GrowthPerReach;
        return hit;
    }

    void Cast() override { BeginDash(dashTime); }

    void OnTriggerSkill() override {
        if (IsRunning()) RestartRoutine("R_Cuts", R_Cuts());
    }

    Routine R_Cuts() {
        const int numberOfShot = static_cast<int>(Value(Cuts));
        CutAndHold(poseTime);
        ShowFX(FirstCutEffect);
        co_await Seconds(cutPeriod / 2);
        SlowTime(slowMotion);
        co_await Seconds(cutPeriod / 2);
        if (numberOfShot >= 2) CutAgain();
        co_await Seconds(cutPeriod);
        if (numberOfShot >= 3) CutAgain();
        Sheathe();
    }

    void CutAgain() {
        SlowTime(slowMotion);
        SelectHit(1);
        GetWeapon().tr_Spot->SetLocalPosition(fHitData.impactPos);
        Strike();
        ShowFX(LaterCutEffect);
    }
};

// A long combo in up to three parts, as far as its length reaches, and a finishing cut in slow motion.
class EVAN_Skill1 : public DrawCutSkill {
public:
    static void Describe(Schema<EVAN_Skill1>& schema) {
        schema.Extends<AgentSkill>()
            .Field("dashTime", &EVAN_Skill1::dashTime)
            .Field("partTime", &EVAN_Skill1::partTime)
            .Field("poseTime", &EVAN_Skill1::poseTime)
            .Field("slowMotion", &EVAN_Skill1::slowMotion)
            .Field("flurryDamage", &EVAN_Skill1::flurryDamage);
    }

private:
    enum { ComboLength = 2, DamageBonus = 3, AddedReach = 4 };
    static constexpr int FirstPartEnds = -1, SecondPartEnds = -2, ThirdPartEnds = -3;
    static constexpr int SecondPartLength = 7, ThirdPartLength = 10;
    static constexpr int FinishingHit = 2;
    static constexpr float GrowthPerReach = 0.5f;  // of the cut effects

    float dashTime = 2;                      // the most that the first part may last
    float partTime = 1.5f;                   // and each later one
    float poseTime = 0.3f;                   // that he holds still after the finishing cut
    float slowMotion = 0.7f;                 // real seconds, at the finishing cut
    List<float> flurryDamage{-0.8f, -0.6f};  // of the light cuts that open the flurry, which never grow

    HitData ValueSetting(int index) const override {
        HitData hit = so_Skill->HitDataList[index];
        hit.dmgRatio = flurryDamage.HasIndex(index) ? flurryDamage[index] : hit.dmgRatio + PerkedValue(DamageBonus);
        hit.impactRadius += Value(AddedReach);
        hit.scaleFX += Value(AddedReach) * GrowthPerReach;
        return hit;
    }

    void Cast() override { BeginDash(dashTime); }

    void OnTriggerSkill() override {
        if (IsRunning()) EndSequence();
    }

    void OnStage(int index) override {
        const int numberOfShot = static_cast<int>(Value(ComboLength));
        if (index == FirstPartEnds && numberOfShot >= SecondPartLength) {
            ContinueWith({"Skill1-1"}, partTime);
        } else if (index == SecondPartEnds && numberOfShot >= ThirdPartLength) {
            ContinueWith({"Skill1-2"}, partTime);
        } else if (index == FirstPartEnds || index == SecondPartEnds || index == ThirdPartEnds) {
            EndSequence();
        } else if (SelectHit(index)) {
            Lunge();
            Strike();
        }
    }

    void EndSequence() override { RestartRoutine("R_Finish", R_Finish()); }

    // The flurry's trails end with it; the finishing cut is the slow motion alone.
    Routine R_Finish() {
        SelectHit(FinishingHit);
        CutAndHold(poseTime);
        Owner->TurnOffTrailFX();
        SlowTime(slowMotion);
        co_await Seconds(poseTime);
        StandDown();
        Owner->anim->SetTrigger("IDLE");
    }
};

REGISTER_CLASS(EVAN_Skill0);
REGISTER_CLASS(EVAN_Skill1);
