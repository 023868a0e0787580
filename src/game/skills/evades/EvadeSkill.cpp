/*
 * Runs an evade as one timed routine: a short wait, a possible counter, a dash, then the clean-up
 * that starts the cooldown. TriggerSkill makes the fighter invincible and sets the cooldown's
 * length before the routine begins, and the routine takes the invincibility away at its end.
 * Subclasses change single steps, such as the direction, the counter or what its effect leaves
 * behind, or replace the routine and reuse Blast, SlowTime and Dash.
 */
#include "game/skills/evades/EvadeSkill.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/combat/actor/HitPoints.h"
#include "game/combat/actor/SkillValues.h"
#include "game/combat/elements/MGControl.h"
#include "game/combat/skills/MotionTrail.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Skill.h"
#include "game/core/services/TimeScaler.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/run/ui/UICOMBAT.h"

REGISTER_CLASS(EvadeSkill);

namespace {

constexpr float AfterimageTime = 0.3f;
constexpr float DashAnimationSpeed = 0.3f;
constexpr float LeastDirection = 0.1f;
constexpr float CounterEffectHeight = 0.5f;

}  // namespace

void EvadeSkill::Describe(Schema<EvadeSkill>& schema) {
    schema.Extends<Skill>()
        .Field("dashesForward", &EvadeSkill::dashesForward)
        .Field("scaleMulti", &EvadeSkill::scaleMulti)
        .Field("slowMotion", &EvadeSkill::slowMotion);
}

const HitData& EvadeSkill::Hit() const {
    return so_Skill->HitDataList[0];
}

void EvadeSkill::TriggerSkill() {
    if (isCooldown) return;
    Owner->FC->CheckInvincible(true);
    Skill::TriggerSkill();
    // Worked out from the record each time, so cuts never pile up: 2 s with a cut of 0.25 gives
    // 1.5 s.
    fCooldown = so_Skill->Cooldown - so_Skill->Cooldown * Owner->SkillValue(SkillLine::Evade, EvadeValue::CooldownCut);
    RestartRoutine("R_Evade", R_Evade());
}

Routine EvadeSkill::R_Evade() {
    PlaySound();
    if (leavesAfterimages) GetMT().StartMT(*Owner, AfterimageTime);
    Owner->FC->isEvade = true;
    Owner->anim->speed = DashAnimationSpeed;
    Owner->anim->SetTrigger("EVADE");
    Owner->rb->SetVelocity({});
    co_await Seconds(CounterMoment);

    if (CanCounter()) CounterAttack();
    // The dash follows a counter too, so here a counter adds to the evade and does not replace it.
    Dash();
    co_await Seconds(DashTime);

    Owner->rb->SetVelocity({});
    Owner->anim->speed = 1;
    Owner->anim->ResetTrigger("EVADE");  // a clip that could not start must not play later
    Owner->anim->ResetTrigger("COUNTER");
    Owner->FC->isEvade = false;
    Owner->FC->CheckInvincible(false);
    StartCooldown();
}

bool EvadeSkill::CanCounter() {
    // The rank is tested first, so below it CheckCounter is not called at all.
    return SDB::dbHelper->GetSelectedAgentRANK() >= UnlockRank::Counter && CheckCounter();
}

void EvadeSkill::CounterAttack() {
    SlowTime();
    Blast();
}

void EvadeSkill::SlowTime() const {
    SDB::TS->Slow(slowMotion, TimeScaler::SlowScale);
}

void EvadeSkill::Blast() {
    Owner->anim->SetTrigger("COUNTER");
    SDB::UM->UICombat->Restart_SideFX(SideFX::COUNTER);
    // A radius of 4 with a reach of 0.5 becomes 6. The effect's scale, the search for targets and
    // the knockback all use this widened radius, so more reach also pushes harder.
    const float radius =
        Hit().impactRadius + Hit().impactRadius * Owner->SkillValue(SkillLine::Evade, EvadeValue::CounterReach);
    OnCounterShown(*ShowPooledEffect(0, Position() + Axis::Up * CounterEffectHeight, radius * scaleMulti));
    const auto targets = Physics::OverlapSphere(Position(), radius, so_Skill->layerMask);
    MGControl::Instance()->AddElement(Owner->SC->indexElement, *Owner, targets, HitAt::Attacker, radius * Hit().forceKB,
                                      radius, Owner->SC->GetFinalCharacterStats("ATK"));
}

void EvadeSkill::Dash() {
    Vec3 direction = DashDirection();
    // The default direction has length 1 or, when standing still, 0. An override may return a
    // plain offset, as Enemy_Rush does, and then this catches a target closer than 0.1.
    if (Length(direction) < LeastDirection)
        direction = dashesForward ? Owner->GetForwardDirection() : Owner->GetBackwardDirection();
    // Levelled before it is normalized, so a height difference does not shorten the dash, and
    // distance has no effect on its force.
    Owner->AddForceWithStop(Normalized(Level(direction)) * Hit().forceRush);
}
