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
    void OnFired() override {
        cMass = 6 * chargedTime;
        cExplosionForce = Value(*Owner, ShotValue::Force);
        cExplosionRadius = 3 + 0.3f * chargedTime;
    }

    void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) override {
        CheckProjectile(targets, point, 0);
        ModifiedPSTime(isElement ? 1.5f : 0.3f);
        if (!isElement || !PS_ImpactChild) return;
        StartVortex(Owner->SkillValue(SkillLine::Element, ElementValue::Extent));
        AddElement(Element::Nature, targets, point);
    }
};

// A beam that strikes everything along it.
class RINA_Projectile : public InstantProjectile {
public:
    static void Describe(Schema<RINA_Projectile>& schema) {
        schema.Extends<Projectile>().Field("addedRadius", &RINA_Projectile::addedRadius);
    }

private:
    static constexpr float Range = 100;

    void OnFired() override {
        cExplosionForce = Value(*Owner, ShotValue::Force);
        cMass = Value(*Owner, ShotValue::Mass);
        cExplosionRadius = Value(*Owner, ShotValue::Radius) + addedRadius;
        ScaleBy(cExplosionRadius * 0.8f);

        const Vec3 muzzle = node->Position();
        const auto targets = Physics::OverlapCapsule(muzzle, muzzle + direction * Range, cExplosionRadius, layerMask);
        CheckProjectile(targets, HitAt::Ray, 0);
        if (isElement) AddElement(Element::Lightning, targets, HitAt::Ray);
        HideSoon();
    }

    float addedRadius = 0;
};

// A sweep before her hands, whose reach and push grow with the charge.
class SELIN_Projectile : public InstantProjectile {
    void OnFired() override {
        cMass = Value(*Owner, ShotValue::Mass);
        cExplosionForce = Value(*Owner, ShotValue::Force) * 0.5f * chargedTime;
        cExplosionRadius = 3 + chargedTime;

        const auto targets = TargetsAhead();
        CheckProjectile(targets, HitAt::Raised, 0);
        if (isElement) AddElement(Element::Lightning, targets, HitAt::Raised);
        HideSoon();
    }
};

REGISTER_CLASS(AgentBolt);
REGISTER_CLASS(ARI_Projectile);
REGISTER_CLASS(RINA_Projectile);
REGISTER_CLASS(SELIN_Projectile);
