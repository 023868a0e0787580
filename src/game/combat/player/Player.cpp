/*
 * Passes evade and skill presses on to the agent's skills, and sees its death through to the end
 * of the run and the revival. OnDeath first offers the death to the story's duel and then to a
 * tower climb; only if neither takes it does it clear or fail the run itself and start
 * DelayRevive. The duel gets its revival later, through FailSelinEvent.
 */
#include "game/combat/player/Player.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/skills/Skill.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_StageInfo.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/DialogManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/Showdown.h"
#include "game/run/ui/WaveResultPanel.h"

REGISTER_CLASS(Player);

namespace {

constexpr float DeathPush = 100;
constexpr float DeathSlideSeconds = 0.7f, LyingSeconds = 2;

constexpr float EyesOpen = 100;
constexpr float EyelidTime = 0.15f;
constexpr float BeforeBlink = 0.5f, AfterBlink = 4;

}  // namespace

void Player::Describe(Schema<Player>& schema) {
    schema.Extends<LivingEntity>()
        .Field("skinned", &Player::skinned)
        .Field("marks", &Player::marks)
        .Field("joystickThreshold", &Player::joystickThreshold)
        .Operation("Evade", &Player::Evade)
        .Operation("Skill0", &Player::Skill0)
        .Operation("Skill1", &Player::Skill1);
}

void Player::OnShow() {
    LivingEntity::OnShow();
    Input::AimFrom(node);
    // Restarted by name, so that showing the agent again does not leave two blinking loops at work
    // on one face.
    if (skinned) RestartRoutine("R_BlinkEyes", R_BlinkEyes());
}

void Player::Evade() {
    evade->TriggerSkill();
}

void Player::Skill0() {
    // The cooldown is read before the skill is triggered: a press that comes too early still
    // reaches TriggerSkill, but not LM.
    if (!skill0->isCooldown) SDB::GM->LM->UseSkill0();
    skill0->TriggerSkill();
}

void Player::Skill1() {
    if (!skill1->isCooldown) SDB::GM->LM->UseSkill1();
    skill1->TriggerSkill();
}

void Player::OnDeath() {
    if (FC->isDeath) return;
    LivingEntity::OnDeath();
    ShowAimLine(false);
    rb->SetFreeze(Freeze::Upright);
    rb->SetGravity(false);
    // Levelled, the push runs along the ground, away from the last impact. With gravity off the
    // body slides until DelayRevive stops it.
    rb->Push(Normalized(Level(Position() - lastImpactPos)) * DeathPush, PushMode::Impulse);
    if (CheckSelinEvent() || CheckLegendModeClear()) return;

    const bool isSimulation = SDB::stageType == StageType::SC;
    if (isSimulation) SDB::UM->waveResultPanel->HideWaveResult();
    // A simulation with a reward wave of 3 ends as cleared, one still at 0 as failed.
    if (isSimulation && SDB::GM->LM->rewardWave > 0)
        SDB::GM->ClearGame();
    else
        SDB::GM->FailGame();
    RestartRoutine("DelayRevive", DelayRevive());
}

bool Player::CheckSelinEvent() const {
    if (!Showdown::IsCurrentStage()) return false;
    const bool hasEndured = SDB::GM->LM->time >= SDB::cStageInfo->endureTime;
    SDB::UM->DM->TriggerDialog(DialogGroup::SelinEvent, hasEndured ? Showdown::Endured : Showdown::Lost);
    return true;
}

void Player::FailSelinEvent() {
    SDB::GM->FailGame();
    RestartRoutine("DelayRevive", DelayRevive());
}

// A climb of the tower that has earned anything counts as cleared.
bool Player::CheckLegendModeClear() const {
    if (SDB::stageType != StageType::LEGEND || SDB::GM->LM->dicReward.empty()) return false;
    SDB::GM->ClearGame();
    return true;
}

// The result panel holds this up, and by the time it goes on the run may be over and the next one under way.
Routine Player::DelayRevive() {
    ShowBodyEffect(SDB::GM->PS_Death_Red);
    co_await Seconds(DeathSlideSeconds);
    rb->SetVelocity({});
    co_await Seconds(LyingSeconds);

    // After 0.7 + 2 = 2.7 seconds the agent may be alive again. Its place and combat state are
    // then left alone.
    if (FC->isDeath) {
        ClearElementEffects();
        node->SetPosition(RestPosition);
        ResetCombat();
    }
    // Outside the check above, since the model can still be lying there when the death flag is
    // already cleared.
    if (anim->IsInState("Death")) anim->SetTrigger("Revive");
}

// In a fight the eyes stay open.
Routine Player::R_BlinkEyes() {
    while (true) {
        co_await Seconds(BeforeBlink);
        // Time runs from -0.15 to 0.15, so the weight falls from 100 to 0 and climbs back: at
        // -0.075 it is 50.
        for (float time = -EyelidTime; time < EyelidTime && !FC->isActive; time += Time::Step()) {
            skinned->SetBlendWeight(std::abs(time) / EyelidTime * EyesOpen);
            co_await NextStep();
        }
        // The loop may stop short of the full weight, or half shut when a fight breaks in, so the
        // eyes are opened outright.
        skinned->SetBlendWeight(EyesOpen);
        co_await Seconds(AfterBlink);
    }
}
