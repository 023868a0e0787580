/*
 * Carries a pooled shot from its setup to its impact. SettingProjectile stores what the shooter
 * passes in, showing the node calls OnFired, where the kinds of shot set their mass, blast and
 * size, and OnShot or OnMultiShot then launches it. In flight it may home in on opponents, and a
 * solid contact gathers the targets for OnImpact. The order matters, since each stage reads what
 * the one before it has set.
 */
#include "game/combat/projectiles/Projectile.h"

#include "engine/physics/Physics.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/elements/MGControl.h"
#include "game/combat/player/Player.h"
#include "game/combat/projectiles/ArcProjectile.h"
#include "game/combat/projectiles/Vortex.h"
#include "game/combat/skills/PSHelper.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/hub/SDB.h"
#include "game/core/records/SO_Projectile.h"
#include "game/core/services/OPControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/LegendData.h"

namespace {

constexpr float MuzzleFlashScale = 0.6f;
constexpr float HomingTime = 6;
constexpr float HomingReach = 10;
// Each level of charge past the first adds this share of the attack to a basic shot.
constexpr float ChargeBonusPerLevel = 0.5f;

float Perk(const std::string& name) {
    return SDB::dbHelper->legendData->GetLegendFinalValue(name);
}

}  // namespace

void Projectile::Describe(Schema<Projectile>& schema) {
    schema.Field("PS_Muzzle", &Projectile::PS_Muzzle)
        .Field("PS_Impact", &Projectile::PS_Impact)
        .Field("layerMask", &Projectile::layerMask)
        .Field("activeTime", &Projectile::activeTime)
        .Field("scaleChargedMulti", &Projectile::scaleChargedMulti)
        .Field("scaleSkillMulti", &Projectile::scaleSkillMulti)
        .Field("scaleExplosionMulti", &Projectile::scaleExplosionMulti)
        .Field("scaleChargedTime", &Projectile::scaleChargedTime)
        .Field("vitalDMGPercent", &Projectile::vitalDMGPercent);
}

void Projectile::OnCreate() {
    rb = Get<Body>();
}

void Projectile::OnShow() {
    // A hide still waiting from the last flight would otherwise cut this one short.
    CancelCall("DelayInactive");
    if (so_Projectile) OnFired();  // it has none when its pool makes it
}

void Projectile::OnStep() {
    node->Face(rb->Velocity());
}

void Projectile::OnContact(const Contact& contact) {
    // Triggers are flown through without an impact.
    if (!contact.isTrigger) OnImpact(TargetsOf(contact), contact.point);
}

void Projectile::SettingProjectile(const ShotSetup& setup) {
    // Both start as the shooter. Owner supplies the attack value, while Owner_Counter decides whom
    // the shot hunts and whom its blast spares.
    Owner = Owner_Counter = setup.owner;
    so_Projectile = setup.record;
    direction = setup.direction;
    indexElement = setup.indexElement;
    isElement = setup.isElement;
    cExplosionRadius = setup.radius;
    chargedTime = setup.chargedTime;
    skillMulti = setup.skillMulti;
    KB_Duration = setup.KB_Duration;
    isReuse = setup.isReuse;
    node->Face(direction);
    // Sets the size outright, so nothing is left over from the last flight. It must come before
    // OnFired, whose ScaleBy multiplies it.
    node->SetLocalScale(1 + chargedTime * scaleChargedMulti + skillMulti * scaleSkillMulti);
}

void Projectile::OnShot(float muzzleOffset) {
    Launch();
    if (so_Projectile->projectileType == ProjectileType::ARC) {
        // An arc is moved by position, so leftover velocity would pull against it.
        rb->SetVelocity({});
        Get<ArcProjectile>()->OnArc(Owner->EC->currentWeapon->tr_Spot->Position());
    } else {
        FlyStraight();
    }
    // The flash sits behind the shot, back at the muzzle. For a straight shot FlyStraight has
    // levelled the direction by now.
    SDB::OP->ShowEffect(PS_Muzzle, node->Position() - Normalized(direction) * muzzleOffset,
                        node->LocalScale().x * MuzzleFlashScale, Facing(direction));
}

void Projectile::OnMultiShot() {
    Launch();
    FlyStraight();
}

void Projectile::Launch() {
    CallLater("DelayInactive", activeTime, [this] { node->Hide(); });
    // Taken from the record at every launch: the perks below add to bounce and homing, and a
    // reused shot would otherwise keep gaining.
    cSpeed = so_Projectile->projectileSpeed;
    bounce = so_Projectile->Bounce;
    homing = so_Projectile->Homing;
    rb->SetSpin({});
    // With a mass of 8, a charge of 1 and a perk of 0.25 this is 8 + 1 + 2 = 11.
    rb->SetMass(cMass + chargedTime + cMass * Perk("PROJECTILEMASS"));

    // Only bullets home in, and a shot without an owner stops here too.
    if (so_Projectile->projectileType != ProjectileType::BULLET || !Owner) return;
    if (Owner->FC->isPlayer) {
        bounce += static_cast<int>(Perk("BOUNCE"));
        homing += static_cast<int>(Perk("HOMING"));
    }
    if (homing > 0) RestartRoutine("R_Homing", R_Homing());
}

void Projectile::FlyStraight() {
    // The velocity keeps the full slope, and only the stored direction is levelled afterwards.
    rb->SetVelocity(direction * Speed());
    direction.y = 0;
}

float Projectile::Speed() const {
    // A speed of 10 with a charge of 2 and a multiplier of 0.1 gives 10 + 2 = 12.
    return cSpeed + cSpeed * chargedTime * scaleChargedMulti;
}

// Turns towards the first opponent in reach, at `homing` radians a second when it is square to the side.
Routine Projectile::R_Homing() {
    for (float timeLeft = HomingTime; timeLeft > 0; timeLeft -= Time::Step()) {
        // Asked again at every step, so a shot whose Owner_Counter changes sides in flight changes
        // its prey as well. With none it hunts the player.
        const bool isPlayers = Owner_Counter && Owner_Counter->FC->isPlayer;
        const auto targets =
            Physics::OverlapSphere(node->Position(), HomingReach, isPlayers ? Layers::Enemy : Layers::Player);
        // A shot at rest has no heading to turn, and normalizing its velocity would be
        // meaningless.
        if (!targets.empty() && !IsZero(rb->Velocity())) {
            const Vec3 heading = Normalized(rb->Velocity());
            const Vec3 toTarget = Normalized(Level(targets.front()->node->Position() - node->Position()));
            // The cross product's height is the sine of the angle, signed by side, so the turn
            // fades as the shot lines up. At homing 2 and a step of 0.02 a target square to the
            // side gives 0.04 radians, about 2.3 degrees.
            const float turn = glm::cross(heading, toTarget).y * static_cast<float>(homing) * Time::Step();
            rb->SetVelocity(FromYaw(glm::degrees(turn)) * heading * Speed());
        }
        co_await NextStep();
    }
}

float Projectile::GetTrueDMG() const {
    // This kind takes a share of the player's vital points and never asks for the owner, whom the
    // sum below cannot do without.
    if (so_Projectile->projectileType == ProjectileType::PERCERNT)
        return vitalDMGPercent * static_cast<float>(SDB::GM->currentPlayer->SC->oVitalPoint);
    const float attack = Owner->SC->GetFinalCharacterStats("ATK");
    // Skill shots get no charge bonus, and a charge below 1 is held at none instead of costing
    // damage.
    const float chargeBonus = skillMulti != 0 ? 0 : std::max(0.0f, (chargedTime - 1) * ChargeBonusPerLevel);
    // With an attack of 100, a basic shot charged to 3 deals 100 + 100 * 1 = 200, and a skill shot
    // with a multiplier of 1.5 deals 150 + 100 = 250.
    return attack * skillMulti + attack + attack * chargeBonus;
}

// At rank 3 the classes 0, 1 and 2 weigh 3.1, 8 and 16. Any other class weighs 1 at every rank.
float Projectile::GetEnemyProjectileMass(int grade, int rank) {
    const auto r = static_cast<float>(rank);
    switch (grade) {
        case 0: return r + 0.1f;
        case 1: return 2 * r + 2;
        case 2: return 4 * r + 4;
        default: return 1;
    }
}

List<Ref<Collider>> Projectile::TargetsAround(Vec3 centre) const {
    return Physics::OverlapSphere(centre, cExplosionRadius, layerMask);
}

// What was touched always counts, also when a big shot's skin reaches further than its blast.
List<Ref<Collider>> Projectile::TargetsOf(const Contact& contact) const {
    List<Ref<Collider>> targets = TargetsAround(node->Position());
    // The blast spares whoever sent it, or nobody could shoot at what stands next to them. A rebound still hurts.
    if (Owner_Counter)
        std::erase_if(targets, [&](const Ref<Collider>& target) { return target->node == Owner_Counter->node; });
    // Comes after the sender was taken out, so a direct hit can put them back in. The search for
    // duplicates keeps a target from being struck twice.
    if (contact.other && layerMask.Has(contact.other->node->GetLayer()) && !targets.Contains(contact.other))
        targets.push_back(contact.other);
    return targets;
}

void Projectile::AddElement(int element, const List<Ref<Collider>>& targets, Vec3 hitPos) {
    // Needs a living owner, so callers check for one first.
    MGControl::Instance()->AddElement(element, *Owner, targets, hitPos, cExplosionForce, cExplosionRadius,
                                      GetTrueDMG());
}

void Projectile::ScaleBy(float factor) {
    node->SetLocalScale(node->LocalScale() * factor);
}

void Projectile::ModifiedPSTime(float seconds) {
    // Without an impact effect there is nothing to restart.
    if (PS_ImpactChild) PS_ImpactChild->Get<PSHelper>()->Restart(seconds);
}

void Projectile::StartVortex(float radius) {
    if (PS_ImpactChild) PS_ImpactChild->Get<Vortex>()->SetActiveVortex(*Owner, radius, GetTrueDMG());
}
