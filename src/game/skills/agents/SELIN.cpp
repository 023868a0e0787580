// SELIN's skills, and the enemies' lesser copy of her flash strike.
#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/combat/actor/HitPoints.h"
#include "game/combat/elements/MGControl.h"
#include "game/combat/player/Player.h"
#include "game/combat/skills/MotionTrail.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Skill.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/ui/UICOMBAT.h"
#include "game/run/ui/UIStatus.h"
#include "game/skills/AgentSkill.h"

// She turns into a shade that enemies cannot see, and hits harder. Starting the skill again changes her back, which is
// also how a shot, her other skill, her death and the end of a run do it.
class SELIN_Skill0 : public AgentSkill {
public:
    static void Describe(Schema<SELIN_Skill0>& schema) {
        schema.Extends<AgentSkill>().Field("buffLinger", &SELIN_Skill0::buffLinger);
    }

    SELIN_Skill0() { castTime = 0.7f; }

private:
    enum { AttackBonus = 1, CooldownCut = 2, Duration = 4 };

    float buffLinger = 2;  // the shot that ends the form still has the player's bonus

    void TriggerSkill() override {
        if (Owner->IsInSecondForm())
            LeaveForm();
        else
            AgentSkill::TriggerSkill();
    }

    void StopAllSkillCoroutines() override {
        if (Owner->IsInSecondForm()) SetForm(false);
        AgentSkill::StopAllSkillCoroutines();
    }

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        AddBuff("ATK", "SKILL0", PerkedValue(AttackBonus), Value(Duration));
        Owner->ToggleSkillKinematic(castTime);
        SetForm(true);
        PlayClip();
        PlaySound();
        CallLater("CheckDuration", Value(Duration), [this] { LeaveForm(); });
    }

    void LeaveForm() {
        CancelCall("CheckDuration");
        SetForm(false);
        StartCooldown();
        EndBuff("ATK", "SKILL0");
        if (Owner->FC->isPlayer) SDB::UM->UICombat->uiStatus->ChangeDuration("ATK", "SKILL0", buffLinger);
    }

    void SetForm(bool isShade) const {
        Owner->FC->isHide = isShade;
        Owner->Prefab_One->SetShown(!isShade);
        Owner->Prefab_Other->SetShown(isShade);
        Owner->Prefab_psMeshRendererUpdater->SetShown(isShade);
        Owner->SetGlow(false);
        Owner->ChangeComponents(!isShade);
        ShowPooledEffect(0, Position());
    }
};

// A blink to a target, and a strike at the event of the clip that follows it.
class FlashSkill : public AgentSkill {
public:
    static void Describe(Schema<FlashSkill>& schema) {
        schema.Extends<AgentSkill>()
            .Field("holdTime", &FlashSkill::holdTime)
            .Field("blinkTime", &FlashSkill::blinkTime)
            .Field("blinkAnimationSpeed", &FlashSkill::blinkAnimationSpeed)
            .Field("slowMotion", &FlashSkill::slowMotion)
            .Field("strikeTime", &FlashSkill::strikeTime);
    }

protected:
    virtual void Sweep(int /*spot*/) const {}
    virtual void EndFlash() = 0;
    virtual float Gap() const { return BlinkGap(); }
    // Just after the blink has landed.
    virtual void OnLanded() {}

    Routine R_Blink(Vec3 target) {
        Owner->ToggleSkillKinematic(holdTime);
        CallLater("EndFlash", holdTime, [this] { EndFlash(); });  // in case the clip's event never comes
        Owner->rb->SetCollides(false);
        Owner->rb->SetVelocity({});
        Owner->anim->speed = blinkAnimationSpeed;
        co_await Seconds(blinkTime);

        BlinkTo(target, Gap());
        Owner->rb->SetCollides(true);
        Owner->rb->SetVelocity({});
        Owner->anim->speed = 1;
        PlayClip();
        OnLanded();
    }

private:
    static constexpr float RecoilRadius = 3;
    static constexpr float RecoilDepth = 0.5f;  // below the hands, so that the recoil lifts her a little

    void OnTriggerSkill() override {
        PlaySound();
        SlowTime(slowMotion);
        for (int spot = 0; spot < spots.Count(); ++spot) {
            Owner->Recoil(so_Skill->Recoil, spots[0]->Position() - Axis::Up * RecoilDepth, RecoilRadius);
            Sweep(spot);
        }
        CancelCall("EndFlash");
        CallLater("EndFlash", strikeTime, [this] { EndFlash(); });
    }

    float holdTime = 1.5f;  // the most that the blink and its strike may last
    float blinkTime = 0.02f;
    float blinkAnimationSpeed = 0.3f;  // while the fighter vanishes
    float slowMotion = 0.5f;           // real seconds, as the strike lands
    float strikeTime = 0.3f;           // from the strike to the end of the skill
};

// Lightning on the nearest enemy, then a fan of sweeps from beside it, with a better chance of criticals.
class SELIN_Skill1 : public FlashSkill {
public:
    static void Describe(Schema<SELIN_Skill1>& schema) {
        schema.Extends<FlashSkill>()
            .Field("markSlowMotion", &SELIN_Skill1::markSlowMotion)
            .Field("trailTime", &SELIN_Skill1::trailTime)
            .Field("criticalTime", &SELIN_Skill1::criticalTime)
            .Field("scatter", &SELIN_Skill1::scatter)
            .Field("muzzleOffset", &SELIN_Skill1::muzzleOffset);
    }

private:
    enum { Multiplier = 2, CriticalBonus = 3, CooldownCut = 4 };
    enum { MarkEffect = 0, StrikeEffect = 1 };
    static constexpr float MarkHeight = 0.5f, StrikeHeight = 1.5f;
    static constexpr int Shake = 2;

    float markSlowMotion = 0.2f;  // real seconds, as she marks the target
    float trailTime = 0.7f;       // of her afterimages
    float criticalTime = 10;      // that the player keeps the better chance of criticals
    float scatter = 0.3f;         // of the sweeps about her hands
    float muzzleOffset = 1.5f;

    void TriggerSkill() override {
        const Ref<Node> enemy = SDB::GM->nearestEnemy;
        if (enemy && enemy->IsActive()) FlashSkill::TriggerSkill();
    }

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        TurnOnInvincible();
        if (Owner->IsInSecondForm()) Owner->skill0->TriggerSkill();

        const Ref<Node> target = Owner->FC->isPlayer ? SDB::GM->nearestEnemy : Owner->cTarget->node;
        SDB::ShakeCamera(Shake);
        SlowTime(markSlowMotion);
        ShowPooledEffect(MarkEffect, target->Position() + Axis::Up * MarkHeight);
        ShowPooledEffect(StrikeEffect, target->Position() + Axis::Up * StrikeHeight);
        GetMT().StartMT(*Owner, trailTime);
        RestartRoutine("R_Skill1_DASH", R_Blink(target->Position()));
        if (!Owner->FC->isPlayer) return;

        AddBuff("CRI", "SKILL1", Value(CriticalBonus), criticalTime);
        MGControl::Instance()->AddElement(Element::Lightning, *Owner, {target->Get<Collider>()}, HitAt::Raised, 0, 1,
                                          Attack() * PerkedValue(Multiplier));
    }

    void Sweep(int spot) const override {
        const Vec3 hands = spots[0]->Position() + Random::InSphere() * scatter;
        Fire(hands, AimAt(spot), PerkedValue(Multiplier), FirstHit().durationKB, muzzleOffset);
    }

    void EndFlash() override {
        TurnOffInvincible();
        if (Owner->FC->isPlayer) SDB::UM->UICombat->uiStatus->StopCount("CRI", "SKILL1");
        StartCooldown();
    }
};

// An enemy's blink to the player. It deals no hit of its own, and lands as close in a boss's arena as anywhere. Its
// cooldown starts as it lands, and again as it strikes.
class Enemy_Flash : public FlashSkill {
public:
    static void Describe(Schema<Enemy_Flash>& schema) {
        schema.Extends<FlashSkill>().Field("landingGap", &Enemy_Flash::landingGap);
    }

private:
    float landingGap = 3;

    void TriggerSkill() override {
        if (!SDB::GM->currentPlayer->FC->isDeath) FlashSkill::TriggerSkill();
    }

    void Cast() override {
        Owner->FC->CheckInvincible(true);
        RestartRoutine("R_Skill1_DASH", R_Blink(SDB::GM->currentPlayer->Position()));
    }

    float Gap() const override { return landingGap; }
    void OnLanded() override { StartCooldown(); }

    void EndFlash() override {
        Owner->FC->CheckInvincible(false);
        StartCooldown();
    }
};

REGISTER_CLASS(SELIN_Skill0);
REGISTER_CLASS(SELIN_Skill1);
REGISTER_CLASS(Enemy_Flash);
