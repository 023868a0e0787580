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
    enum { AttackBonus = 1, CooldownCut = 2, Duration = 4 };
    static constexpr float BuffLinger = 2;  // the shot that ends the form still has the player's bonus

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
        Owner->ToggleSkillKinematic(0.7f);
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
        if (Owner->FC->isPlayer) SDB::UM->UICombat->uiStatus->ChangeDuration("ATK", "SKILL0", BuffLinger);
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
protected:
    static constexpr float HoldTime = 1.5f;

    virtual void Sweep(int /*spot*/) const {}
    virtual void EndFlash() = 0;

    Routine R_Blink(Vec3 target) {
        Owner->ToggleSkillKinematic(HoldTime);
        CallLater("EndFlash", HoldTime, [this] { EndFlash(); });  // in case the clip's event never comes
        Owner->rb->SetCollides(false);
        Owner->rb->SetVelocity({});
        Owner->anim->speed = 0.3f;
        co_await Seconds(0.02f);

        BlinkTo(target);
        Owner->rb->SetCollides(true);
        Owner->rb->SetVelocity({});
        Owner->anim->speed = 1;
        PlayClip();
    }

private:
    void OnTriggerSkill() override {
        PlaySound();
        SlowTime(0.5f);
        for (int spot = 0; spot < spots.Count(); ++spot) {
            Owner->Recoil(so_Skill->Recoil, spots[0]->Position() - Axis::Up * 0.5f, 3);
            Sweep(spot);
        }
        CancelCall("EndFlash");
        CallLater("EndFlash", 0.3f, [this] { EndFlash(); });
    }
};

// Lightning on the nearest enemy, then a fan of sweeps from beside it, with a better chance of criticals.
class SELIN_Skill1 : public FlashSkill {
    enum { Multiplier = 2, CriticalBonus = 3, CooldownCut = 4 };

    void TriggerSkill() override {
        const Ref<Node> enemy = SDB::GM->nearestEnemy;
        if (enemy && enemy->IsActive()) FlashSkill::TriggerSkill();
    }

    void Cast() override {
        CutCooldown(Value(CooldownCut));
        TurnOnInvincible();
        if (Owner->IsInSecondForm()) Owner->skill0->TriggerSkill();

        const Ref<Node> target = Owner->FC->isPlayer ? SDB::GM->nearestEnemy : Owner->cTarget->node;
        SDB::ShakeCamera(2);
        SlowTime(0.2f);
        ShowPooledEffect(0, target->Position() + Axis::Up * 0.5f);
        ShowPooledEffect(1, target->Position() + Axis::Up * 1.5f);
        GetMT().StartMT(*Owner, 0.7f);
        RestartRoutine("R_Skill1_DASH", R_Blink(target->Position()));
        if (!Owner->FC->isPlayer) return;

        AddBuff("CRI", "SKILL1", Value(CriticalBonus), 10);
        MGControl::Instance()->AddElement(Element::Lightning, *Owner, {target->Get<Collider>()}, HitAt::Raised, 0, 1,
                                          Attack() * PerkedValue(Multiplier));
    }

    void Sweep(int spot) const override {
        const Vec3 hands = spots[0]->Position() + Random::InSphere() * 0.3f;
        Fire(hands, AimAt(spot), PerkedValue(Multiplier), FirstHit().durationKB, 1.5f);
    }

    void EndFlash() override {
        TurnOffInvincible();
        if (Owner->FC->isPlayer) SDB::UM->UICombat->uiStatus->StopCount("CRI", "SKILL1");
        StartCooldown();
    }
};

// An enemy's blink to the player. It deals no hit of its own.
class Enemy_Flash : public FlashSkill {
    void TriggerSkill() override {
        if (!SDB::GM->currentPlayer->FC->isDeath) FlashSkill::TriggerSkill();
    }

    void Cast() override {
        Owner->FC->CheckInvincible(true);
        RestartRoutine("R_Skill1_DASH", R_Blink(SDB::GM->currentPlayer->Position()));
        StartCooldown();
    }

    void EndFlash() override {
        Owner->FC->CheckInvincible(false);
        StartCooldown();
    }
};

REGISTER_CLASS(SELIN_Skill0);
REGISTER_CLASS(SELIN_Skill1);
REGISTER_CLASS(Enemy_Flash);
