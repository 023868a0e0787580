// The shots of the agents' skills. All carry their element, whatever the roll.
#include "game/combat/actor/HitPoints.h"
#include "game/combat/actor/SkillValues.h"
#include "game/combat/skills/Skill.h"
#include "game/core/records/SO_Skill.h"
#include "game/skills/shots/InstantProjectile.h"

namespace {

// The values of the two skills that their shots read.
enum { Skill0Power = 1, SweepMultiplier = 2, Skill1Power = 3, Reach = 4 };

constexpr float ShellWeight = 50;  // in basic shots

float BasicMass(const LivingEntity& owner) {
    return owner.SkillValue(SkillLine::Attack, ShotValue::Mass);
}

float Skill1Radius(const LivingEntity& owner) {
    return owner.skill1->so_Skill->HitDataList[0].impactRadius;
}

}  // namespace

// A heavy shot whose element strikes before the shot itself does.
class SkillShell : public Projectile {
protected:
    SkillShell(int element, int shake) : element(element), shake(shake) {}

    void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) override {
        AddElement(element, targets, point);
        CheckProjectile(targets, point, shake);
    }

private:
    int element;
    int shake;
};

class TED_Skill0_Projectile : public SkillShell {
public:
    TED_Skill0_Projectile() : SkillShell(Element::Water, 0) {}

private:
    void OnFired() override {
        cMass = BasicMass(*Owner) * 2 * ShellWeight;
        cExplosionForce = 0;
        cExplosionRadius = 5;
    }
};

class NIX_Skill0_Projectile : public SkillShell {
public:
    NIX_Skill0_Projectile() : SkillShell(Element::Fire, 1) {}

private:
    void OnFired() override {
        cMass = BasicMass(*Owner) * ShellWeight;
        cExplosionForce = Owner->SkillValue(SkillLine::Skill0, Skill0Power) * 70;
        cExplosionRadius = Owner->SkillValue(SkillLine::Skill0, Reach);
        ScaleBy(std::max(0.25f * cExplosionRadius, 1.0f));
    }
};

// Its layer lets it fall through the player's side and through other shots.
class NIX_Skill1_Projectile : public SkillShell {
public:
    NIX_Skill1_Projectile() : SkillShell(Element::Fire, 3) {}

private:
    void OnFired() override {
        cMass = BasicMass(*Owner) * ShellWeight;
        cExplosionForce = Owner->SkillValue(SkillLine::Skill1, Skill1Power) * 50;
        cExplosionRadius = Skill1Radius(*Owner) + Owner->SkillValue(SkillLine::Skill1, Reach);
        ScaleBy(std::max(0.2f * cExplosionRadius, 1.0f));
    }
};

class XIS_Skill0_Projectile : public SkillShell {
public:
    XIS_Skill0_Projectile() : SkillShell(Element::Material, 0) {}

private:
    void OnFired() override {
        cMass = BasicMass(*Owner) * ShellWeight;
        cExplosionForce = Owner->SkillValue(SkillLine::Skill0, Skill0Power) * 5;
        cExplosionRadius = 3;
    }
};

// Always leaves a vortex.
class ARI_Skill1_Projectile : public Projectile {
    void OnFired() override {
        cMass = BasicMass(*Owner) * ShellWeight;
        cExplosionForce = 0;
        cExplosionRadius = Skill1Radius(*Owner) + Owner->SkillValue(SkillLine::Skill1, Reach);
    }

    void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) override {
        CheckProjectile(targets, point, 1);
        ModifiedPSTime(1.5f);
        StartVortex(Owner->SkillValue(SkillLine::Element, ElementValue::Extent));
        AddElement(Element::Nature, targets, point);
    }
};

class SELIN_Skill1_Projectile : public InstantProjectile {
    void OnFired() override {
        cMass = BasicMass(*Owner);
        cExplosionForce = Owner->SkillValue(SkillLine::Attack, ShotValue::Force);
        cExplosionRadius = Skill1Radius(*Owner);
        skillMulti = Owner->SkillValue(SkillLine::Skill1, SweepMultiplier);  // the tower's perk raises only her blink

        const auto targets = TargetsAhead();
        AddElement(Element::Lightning, targets, HitAt::Raised);
        CheckProjectile(targets, HitAt::Raised, 3);
        HideSoon();
    }
};

REGISTER_CLASS(TED_Skill0_Projectile);
REGISTER_CLASS(NIX_Skill0_Projectile);
REGISTER_CLASS(NIX_Skill1_Projectile);
REGISTER_CLASS(XIS_Skill0_Projectile);
REGISTER_CLASS(ARI_Skill1_Projectile);
REGISTER_CLASS(SELIN_Skill1_Projectile);
