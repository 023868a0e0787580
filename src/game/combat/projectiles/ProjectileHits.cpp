// What a shot does to the fighters, shots and scenery that it strikes.
#include "engine/physics/Collider.h"
#include "game/combat/actor/HitPoints.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/props/Destructible.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/OPControl.h"
#include "game/hub/UIManager.h"
#include "game/run/ui/UICOMBAT.h"

namespace {

constexpr std::string_view SwallowsShotsTag = "-1";
constexpr float OwnerlessHitStun = 0.1f;
constexpr float SweepPushPerCharge = 2;  // on the shots that a sweep meets

}  // namespace

// One list is one impact. isExplosion and PS_ImpactChild are cleared here and then shared by the
// handlers below, so the order of the colliders decides which of them makes the burst. A handler
// may hide or destroy the shot, but the loop still goes on to the remaining targets.
void Projectile::CheckProjectile(const List<Ref<Collider>>& colliders, Vec3 hitPos, int indexShake) {
    isExplosion = false;
    PS_ImpactChild = nullptr;
    for (const Ref<Collider>& collider : colliders) {
        if (CheckSkip(*collider, hitPos)) continue;
        // This is asked before the fighter test, because the owner is a fighter too and would be
        // hurt there. An ignored collider still shows an impact and uses up a flying shot.
        if (IsIgnored(*collider)) {
            HitSurface(*collider, hitPos);
            CheckDestroy(hitPos);
        } else if (const Ref<LivingEntity> fighter = collider->Get<LivingEntity>()) {
            HitFighter(*fighter, *collider, hitPos, indexShake);
        } else if (collider->Get<Projectile>()) {
            HitProjectile(*collider, hitPos);
        } else {
            HitScenery(*collider, hitPos);
        }
    }
}

// The shot never strikes itself. An instant hit also passes over its owner without any effect,
// while a flying shot that meets its owner is left to IsIgnored.
bool Projectile::CheckSkip(const Collider& collider, Vec3 hitPos) const {
    return collider.node == node || (HitAt::IsInstant(hitPos) && collider.node == Owner->node);
}

// Among crates a shot never hurts its owner, and in the tower only after it was sent back.
bool Projectile::IsIgnored(const Collider& collider) const {
    if (collider.node->Tag() == SwallowsShotsTag) return true;
    if (!Owner || collider.node != Owner->node) return false;
    return SDB::stageType == StageType::CRUSHBOX || (SDB::stageType == StageType::LEGEND && Owner_Counter == Owner);
}

Vec3 Projectile::ImpactPos(const Collider& collider, Vec3 hitPos) const {
    return ResolveImpactPos(hitPos, collider, Owner ? Owner->Position() : Vec3{});
}

void Projectile::HitFighter(LivingEntity& fighter, const Collider& collider, Vec3 hitPos, int indexShake) {
    SDB::ShakeCamera(indexShake);
    const Vec3 impactPos = ImpactPos(collider, hitPos);
    // An instant hit pushes every fighter that it meets, so this call does not wait for the
    // isExplosion flag.
    if (HitAt::IsInstant(hitPos)) Explosion(fighter, impactPos);

    // With an owner, the damage is worked out against this fighter and can be critical. Without
    // one, the raw GetTrueDMG is dealt with a fixed stun, and KB_Duration is not used.
    if (Owner)
        fighter.DC->Damaged({.targetPos = Owner->Position(),
                             .impactPos = impactPos,
                             .dmg = Owner->SC->GetFinalDMG(GetTrueDMG(), fighter),
                             .isCritical = Owner->SC->GetCritical(),
                             .hitStun = KB_Duration});
    else
        fighter.DC->Damaged({.impactPos = impactPos, .dmg = GetTrueDMG(), .hitStun = OwnerlessHitStun});

    if (!std::exchange(isExplosion, true)) {  // all in the blast are hurt, but only the first is thrown
        fighter.KnockBack();
        Explosion(fighter, impactPos);
    }
    CheckDestroy(hitPos);
}

// Shots are pushed, not damaged, and this shot is not used up by meeting them. A ray scales its
// push by mass and a raised hit by charge; otherwise only the first impact of the check pushes.
void Projectile::HitProjectile(const Collider& collider, Vec3 hitPos) {
    if (Owner && Owner->FC->isPlayer) SDB::UM->UICombat->Restart_SideFX(SideFX::CRASHBULLET);
    if (hitPos == HitAt::Ray)
        ExplosionToProjectile(ImpactPos(collider, hitPos), collider.GetBody(), cExplosionForce * cMass);
    else if (hitPos == HitAt::Raised)
        ExplosionToProjectile(ImpactPos(collider, hitPos), collider.GetBody(),
                              cExplosionForce * SweepPushPerCharge * chargedTime);
    else if (!std::exchange(isExplosion, true))
        ExplosionToProjectile(hitPos, collider.GetBody(), cExplosionForce);
}

void Projectile::HitScenery(const Collider& collider, Vec3 hitPos) {
    const Layer layer = collider.node->GetLayer();
    if (layer == Layers::Obstacle) {
        // An instant hit leaves no spark on walls with this name prefix. A flying shot goes on to
        // spark and bounce off them.
        if (HitAt::IsInstant(hitPos) && collider.node->Name().starts_with("WALL")) return;
        HitSurface(collider, hitPos);
        CheckBounce(hitPos);
    } else if (layer == Layers::Destructible) {
        HitSurface(collider, hitPos);
        Destructible& prop = *collider.Get<Destructible>();
        // The contact point must be stored before the damage is dealt, since a prop that breaks
        // throws its pieces away from it at once.
        prop.impactPos = ImpactPos(collider, hitPos);
        prop.CheckDestructed(indexElement, GetTrueDMG());
        CheckDestroy(hitPos);
    } else if (layer == Layers::Floor) {
        HitSurface(collider, hitPos);
        CheckDestroy(hitPos);
    }
}

// A flying shot bursts once; a beam sparks on everything along it.
void Projectile::HitSurface(const Collider& collider, Vec3 hitPos) {
    // The flag is set for any surface, so a fighter later in the same list is still hurt but not
    // knocked back by a flying shot.
    const bool isFirst = !std::exchange(isExplosion, true);
    if (HitAt::IsInstant(hitPos))
        ShowImpact(ImpactPos(collider, hitPos));
    else if (isFirst)
        ShowImpact(hitPos == HitAt::Attacker ? ImpactPos(collider, hitPos) : hitPos);
}

void Projectile::ShowImpact(Vec3 position) {
    // Each call replaces the remembered effect, so the last one shown is the one that later
    // changes apply to. A shot scaled to 1.5 gets an effect of 1.5 * 1.3 = 1.95.
    PS_ImpactChild = SDB::OP->ShowEffect(PS_Impact, position, node->LocalScale().x * scaleExplosionMulti);
}

void Projectile::Explosion(LivingEntity& target, Vec3 position) {
    if (!PS_Impact) return;
    ShowImpact(position);
    // Charge adds to the push in a straight line: a base of 100 at charge 2 gives 100 + 0.3 * 100
    // * 2 = 160.
    const float force = cExplosionForce + scaleChargedTime * cExplosionForce * chargedTime;
    target.AddExplosionForceWithStop(force, position, cExplosionRadius);
}

// Charge counts here on top of what the caller put into `force`. A raised hit with a base of 100
// at charge 2 arrives as 400 and leaves as 400 + 0.3 * 400 * 2 = 640. The blast is centred at this
// shot's own height, and a target without a body gets only the effect.
void Projectile::ExplosionToProjectile(Vec3 position, Ref<Body> body, float force) {
    if (!PS_Impact) return;
    ShowImpact(position);
    if (body)
        body->Blast(force + scaleChargedTime * force * chargedTime, WithY(position, node->Position().y),
                    cExplosionRadius);
}

void Projectile::CheckBounce(Vec3 hitPos) {
    // With bounce at 1, the first obstacle lowers it to 0 and the shot lives on; the second makes
    // it -1 and ends it. Instant hits do not spend bounces.
    if (!HitAt::IsInstant(hitPos) && --bounce < 0) CheckDestroy(hitPos);
}

void Projectile::CheckDestroy(Vec3 hitPos) {
    if (HitAt::IsInstant(hitPos)) return;
    if (isReuse)
        node->Hide();
    else
        node->Destroy();
}
