#include "game/combat/skills/Skill.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/combat/actor/HitPoints.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/projectiles/ArcProjectile.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/props/Spot.h"
#include "game/combat/skills/MotionTrail.h"
#include "game/combat/skills/PSHelper.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Projectile.h"
#include "game/core/records/SO_Skill.h"
#include "game/core/services/OPControl.h"
#include "game/core/services/VibrateManager.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(Skill);

namespace {

constexpr float CounterReach = 4.5f;
constexpr float ReturnSpeed = 70;

}  // namespace

void Skill::Describe(Schema<Skill>& schema) {
    schema.Field("so_Skill", &Skill::so_Skill)
        .Field("so_Projectile", &Skill::so_Projectile)
        .Field("PS_Effect", &Skill::PS_Effect)
        .Field("pooledEffects", &Skill::pooledEffects)
        .Field("numberOfPoolObject", &Skill::numberOfPoolObject)
        .Field("layerMask", &Skill::layerMask);
}

void Skill::OnCreate() {
    Owner = node->GetInParents<LivingEntity>();
    spots = Spot::Collect(*node);
    audioSource = Get<AudioSource>();
    for (const Template& effect : pooledEffects) SDB::OP->ShareReusePool(effect, numberOfPoolObject);
    if (so_Projectile) pool = SDB::OP->ShareReusePool(so_Projectile->Prefab3D, numberOfPoolObject);
}

void Skill::TriggerSkill() {
    SDB::VM->VibrateWithType(Vibration::Light);
    isCooldown = true;
}

void Skill::StopAllSkillCoroutines() {
    for (const Ref<PSHelper>& effect : PS_Effect) effect->node->Hide();
    isCooldown = false;
    StopAllRoutines();
    CancelAllCalls();
}

bool Skill::CheckCounter() {
    return CheckMeleeAttack() || CheckProjectileAttack();
}

bool Skill::CheckMeleeAttack() const {
    const Layer opponents = Owner->FC->isPlayer ? Layers::Enemy : Layers::Player;
    return std::ranges::any_of(Physics::OverlapSphere(Owner->Position(), CounterReach, opponents),
                               [](const Ref<Collider>& collider) {
                                   const Ref<LivingEntity> fighter = collider->node->Get<LivingEntity>();
                                   return fighter && fighter->FC->isHitting;
                               });
}

bool Skill::CheckProjectileAttack() const {
    const List<Ref<Collider>> colliders = Physics::OverlapSphere(Owner->Position(), CounterReach, Layers::Projectile);
    for (const Ref<Collider>& collider : colliders) {
        const Ref<Projectile> shot = collider->Get<Projectile>();
        if (!shot) continue;
        if (const Ref<ArcProjectile> arc = shot->Get<ArcProjectile>()) arc->ResetProjectileForCounter();
        const Vec3 position = shot->node->Position();
        const Ref<LivingEntity> sender = shot->Owner_Counter;
        const Vec3 way =
            sender && sender != Owner ? CalcImpactPos(sender->Position()) - position : Level(position - Position());
        shot->rb->SetVelocity(Normalized(way) * ReturnSpeed);
        shot->Owner_Counter = Owner;
    }
    return !colliders.empty();
}

MotionTrail& Skill::GetMT() const {
    return *(Owner->FC->isPlayer ? SDB::GM->MT_Player : SDB::GM->MT_Enemy);
}

void Skill::PlaySound() {
    if (audioSource) audioSource->Play();
}

Ref<Node> Skill::ShowPooledEffect(int index, Vec3 position, float scale) const {
    return SDB::OP->ShowEffect(pooledEffects[index], position, scale);
}

void Skill::TurnOnInvincible() {
    Owner->FC->CheckInvincible(true);
    Owner->FC->isInvincibleSkillOn = true;
}

void Skill::TurnOffInvincible() {
    Owner->FC->isInvincibleSkillOn = false;
    Owner->FC->CheckInvincible(false);
}

void Skill::StartCooldown() {
    if (!Owner->FC->isPlayer)
        RestartRoutine("R_Cooldown", R_Cooldown());
    else if (Owner->evade == this)
        SDB::UM->Evade(this);
    else if (Owner->skill0 == this)
        SDB::UM->Skill0(this);
    else
        SDB::UM->Skill1(this);
}

Routine Skill::R_Cooldown() {
    co_await Seconds(fCooldown);
    isCooldown = false;
}
