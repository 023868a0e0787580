// The basic attacks of the ranged agents. Each has a template for every tier of the weapon: "NIX_Projectile0" and so
// on. The plain hit comes first, and the element follows when the shot's roll succeeded.
#include "engine/physics/Physics.h"
#include "game/combat/actor/HitPoints.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/SkillValues.h"
#include "game/skills/shots/InstantProjectile.h"

namespace {

float Value(const LivingEntity& owner, int k) {
    return owner.SkillValue(SkillLine::Attack, k);
}

}  // namespace

// NIX, TED and XIS: bursts where it hits, and is as big as its blast is wide.
class AgentBolt : public Projectile {
public:
    static void Describe(Schema<AgentBolt>& schema) {
        schema.Extends<Projectile>()
            .Field("addedRadius", &AgentBolt::addedRadius)
            .Field("sizeFactor", &AgentBolt::sizeFactor);
    }

private:
    void OnFired() override {
        cExplosionForce = Value(*Owner, ShotValue::Force);
        cMass = Value(*Owner, ShotValue::Mass);
        cExplosionRadius = Value(*Owner, ShotValue::Radius) + addedRadius;
        ScaleBy(cExplosionRadius * sizeFactor);
    }

    void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) override {
        CheckProjectile(targets, point, 0);
        if (isElement) AddElement(Owner->SC->indexElement, targets, point);
    }

    float addedRadius = 0;  // by the weapon's tier
    float sizeFactor = 1;
};

// A ball of wind that grows with the charge. With its element it leaves a vortex.
class ARI_Projectile : public Projectile {
public:
    static void Describe(Schema<ARI_Projectile>& schema) {
        schema.Extends<Projectile>()
            .Field("massPerCharge", &ARI_Projectile::massPerCharge)
            .Field("blastRadius", &ARI_Projectile::blastRadius)
            .Field("radiusPerCharge", &ARI_Projectile::radiusPerCharge)
            .Field("effectTime", &ARI_Projectile::effectTime)
            .Field("vortexTime", &ARI_Projectile::vortexTime);
    }

private:
    void OnFired() override {
        cMass = massPerCharge * chargedTime;
        cExplosionForce = Value(*Owner, ShotValue::Force);
        cExplosionRadius = blastRadius + radiusPerCharge * chargedTime;
    }

    void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) override {
        CheckProjectile(targets, point, 0);
        ModifiedPSTime(isElement ? vortexTime : effectTime);
        if (!isElement || !PS_ImpactChild) return;
        StartVortex(Owner->SkillValue(SkillLine::Element, ElementValue::Extent));
        AddElement(Element::Nature, targets, point);
    }

    float massPerCharge = 0;
    float blastRadius = 0;
    float radiusPerCharge = 0;
    float effectTime = 0;  // of the impact's effect, and of the vortex's when it leaves one
    float vortexTime = 0;
};

// A beam that strikes everything along it.
class RINA_Projectile : public InstantProjectile {
public:
    static void Describe(Schema<RINA_Projectile>& schema) {
        schema.Extends<Projectile>()
            .Field("addedRadius", &RINA_Projectile::addedRadius)
            .Field("sizeFactor", &RINA_Projectile::sizeFactor);
    }

private:
    static constexpr float Range = 100;

    void OnFired() override {
        cExplosionForce = Value(*Owner, ShotValue::Force);
        cMass = Value(*Owner, ShotValue::Mass);
        cExplosionRadius = Value(*Owner, ShotValue::Radius) + addedRadius;
        ScaleBy(cExplosionRadius * sizeFactor);

        const Vec3 muzzle = node->Position();
        const auto targets = Physics::OverlapCapsule(muzzle, muzzle + direction * Range, cExplosionRadius, layerMask);
        CheckProjectile(targets, HitAt::Ray, 0);
        if (isElement) AddElement(Element::Lightning, targets, HitAt::Ray);
        HideSoon();
    }

    float addedRadius = 0;  // by the weapon's tier
    float sizeFactor = 1;
};

// A sweep before her hands, whose reach and push grow with the charge.
class SELIN_Projectile : public InstantProjectile {
public:
    static void Describe(Schema<SELIN_Projectile>& schema) {
        schema.Extends<Projectile>()
            .Field("forcePerCharge", &SELIN_Projectile::forcePerCharge)
            .Field("blastRadius", &SELIN_Projectile::blastRadius)
            .Field("radiusPerCharge", &SELIN_Projectile::radiusPerCharge);
    }

private:
    void OnFired() override {
        cMass = Value(*Owner, ShotValue::Mass);
        cExplosionForce = Value(*Owner, ShotValue::Force) * forcePerCharge * chargedTime;
        cExplosionRadius = blastRadius + radiusPerCharge * chargedTime;

        const auto targets = TargetsAhead();
        CheckProjectile(targets, HitAt::Raised, 0);
        if (isElement) AddElement(Element::Lightning, targets, HitAt::Raised);
        HideSoon();
    }

    float forcePerCharge = 0;  // a share of the basic push
    float blastRadius = 0;
    float radiusPerCharge = 0;
};

REGISTER_CLASS(AgentBolt);
REGISTER_CLASS(ARI_Projectile);
REGISTER_CLASS(RINA_Projectile);
REGISTER_CLASS(SELIN_Projectile);
