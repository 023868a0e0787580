/*
 * Gives agents' skills their shared steps: start and cooldown, values, clip, effects, buffs, shots
 * and blinks. TriggerSkill lets a ready skill through and calls the subclass's Cast, which puts
 * these helpers together. Most of them act on Owner, the fighter, and IsFirstSkill decides which
 * of its two skill lines, perks and clips apply.
 */
#include "game/skills/AgentSkill.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/skills/PSHelper.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Skill.h"
#include "game/core/services/TimeScaler.h"
#include "game/hub/UIManager.h"
#include "game/run/ui/UICOMBAT.h"
#include "game/run/ui/UIStatus.h"

namespace {

constexpr float Clearance = 1;
constexpr float NearGap = 3, MegaGap = 12;

}  // namespace

void AgentSkill::Describe(Schema<AgentSkill>& schema) {
    schema.Extends<Skill>().Field("castTime", &AgentSkill::castTime);
}

void AgentSkill::TriggerSkill() {
    if (isCooldown) return;
    Skill::TriggerSkill();
    // Set before Cast, so that a subclass can shorten it there: CutCooldown(0.25) turns 20 seconds
    // into 15.
    fCooldown = so_Skill->Cooldown;
    Cast();
}

float AgentSkill::Value(int k) const {
    return Owner->SkillValue(OwnLine(), k);
}

float AgentSkill::PerkedValue(int k) const {
    return Owner->SkillValue(OwnLine(), k, IsFirstSkill() ? "SKILL0" : "SKILL1");
}

const HitData& AgentSkill::FirstHit() const {
    return so_Skill->HitDataList[0];
}

float AgentSkill::Attack() const {
    return Owner->SC->GetFinalCharacterStats("ATK");
}

void AgentSkill::BeginCast(float seconds) {
    TurnOnInvincible();
    Owner->ToggleSkillKinematic(seconds);
    PlayClip();
}

void AgentSkill::PlayClip() const {
    // An attack still waiting in the animator is dropped, so that it does not compete with the
    // skill's clip.
    Owner->anim->ResetTrigger("Attack");
    Owner->anim->SetTrigger(IsFirstSkill() ? "Skill0" : "Skill1");
}

void AgentSkill::ShowEffect(int index, bool isOn) const {
    PSHelper& effect = *PS_Effect[index];
    if (!isOn) return effect.Stop();
    // The node is shown before playing, as it may be hidden. Stopping leaves it shown.
    effect.node->Show();
    effect.Play();
    effect.PlayPSSFX();
}

void AgentSkill::SlowTime(float seconds) {
    SDB::TS->Slow(seconds, TimeScaler::SlowScale);
}

void AgentSkill::AddBuff(const std::string& stat, const std::string& key, float value, float seconds) const {
    // The player's buff goes through the status display, which also times it. An agent run by the
    // AI has its multiplier set directly, without a timer, so `seconds` is unused there. Any other
    // owner gets nothing.
    if (Owner->FC->isPlayer)
        SDB::UM->UICombat->uiStatus->AddStatus(Owner, so_Skill, stat, "BUFF", key, value, seconds);
    else if (Owner->FC->isPlayableAI)
        Owner->SC->AddDicMulti(stat, "BUFF", key, value);
}

void AgentSkill::EndBuff(const std::string& stat, const std::string& key) const {
    // Must be given the same stat and key as AddBuff. For the player it does nothing.
    if (Owner->FC->isPlayableAI) Owner->SC->RemoveDicMulti(stat, key);
}

Vec3 AgentSkill::AimAt(int spot) const {
    // Both positions are taken in full and the result is levelled afterwards, so a spot above or
    // below the skill does not tilt the shot.
    return Level(Normalized(spots[spot]->Position() - Position()));
}

void AgentSkill::Fire(Vec3 position, Vec3 direction, float skillMulti, float hitStun, float muzzleOffset) const {
    // The shot comes from a pool and may carry the values of an earlier one, so it is set up
    // before it is shown and fired.
    Projectile& shot = *pool->Take(position)->Get<Projectile>();
    shot.SettingProjectile({.owner = Owner,
                            .record = so_Projectile,
                            .direction = direction,
                            .indexElement = Owner->SC->indexElement,
                            .isElement = Owner->SC->GetElement(),
                            .skillMulti = skillMulti,
                            .KB_Duration = hitStun});
    shot.node->Show();
    shot.OnShot(muzzleOffset);
}

float AgentSkill::BlinkGap() {
    return SDB::stageType == StageType::MEGA ? MegaGap : NearGap;
}

void AgentSkill::BlinkTo(Vec3 target, float gap) const {
    // The fighter's own height replaces the target's, so a blink never lifts or sinks it.
    const Vec3 spot = WithY(target, Owner->Position().y);
    // Points from the target back to the fighter, which puts the landing point on the near side.
    const Vec3 back = Normalized(Owner->Position() - spot);
    // Never into a wall or a prop.
    const auto wall =
        Physics::CastRay(spot + Axis::Up, back, gap + Clearance, {Layers::Obstacle, Layers::Destructible});
    // The ray starts at the target and reaches one unit past the gap, so a wall just behind the
    // landing point counts too. With a gap of 3, a wall at 3.6 gives 2.6 and one at 2.5 gives 1.5;
    // one at 0.6 would give a negative distance, which is raised to 0, the target's own spot.
    Owner->node->SetPosition(spot + back * (wall ? std::max(wall->distance - Clearance, 0.0f) : gap));
    Owner->node->Face(-back);
    Owner->directionLookAt = target;
}
