// The shots of the agents' skills. All carry their element, whatever the roll.
#include "game/combat/actor/HitPoints.h"
#include "game/combat/skills/Skill.h"
#include "game/core/records/SO_Skill.h"
#include "game/skills/shots/InstantProjectile.h"

namespace {

float BasicMass(const LivingEntity& owner) {
    return owner.SkillValue(SkillLine::Attack, 2);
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
        cMass = BasicMass(*Owner) * 100;
        cExplosionForce = 0;
        cExplosionRadius = 5;
    }
};

class NIX_Skill0_Projectile : public SkillShell {
public:
    NIX_Skill0_Projectile() : SkillShell(Element::Fire, 1) {}

private:
    void OnFired() override {
        cMass = BasicMass(*Owner) * 50;
        cExplosionForce = Owner->SkillValue(SkillLine::Skill0, 1) * 70;
        cExplosionRadius = Owner->SkillValue(SkillLine::Skill0, 4);
        ScaleBy(std::max(0.25f * cExplosionRadius, 1.0f));
    }
};

// Its layer lets it fall through the player's side and through other shots.
class NIX_Skill1_Projectile : public SkillShell {
public:
    NIX_Skill1_Projectile() : SkillShell(Element::Fire, 3) {}

private:
    void OnFired() override {
        cMass = BasicMass(*Owner) * 50;
        cExplosionForce = Owner->SkillValue(SkillLine::Skill1, 3) * 50;
        cExplosionRadius = Skill1Radius(*Owner) + Owner->SkillValue(SkillLine::Skill1, 4);
        ScaleBy(std::max(0.2f * cExplosionRadius, 1.0f));
    }
};

class XIS_Skill0_Projectile : public SkillShell {
public:
    XIS_Skill0_Projectile() : SkillShell(Element::Material, 0) {}

private:
    void OnFired() override {
        cMass = BasicMass(*Owner) * 50;
        cExplosionForce = Owner->SkillValue(SkillLine::Skill0, 1) * 5;
        cExplosionRadius = 3;
    }
};

// Always leaves a vortex.
class ARI_Skill1_Projectile : public Projectile {
    void OnFired() override {
        cMass = BasicMass(*Owner) * 50;
        cExplosionForce = 0;
        cExplosionRadius = Skill1Radius(*Owner) + Owner->SkillValue(SkillLine::Skill1, 4);
    }

    void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) override {
        CheckProjectile(targets, point, 1);
        ModifiedPSTime(1.5f);
        StartVortex(Owner->SkillValue(SkillLine::Element, 4));
        AddElement(Element::Nature, targets, point);
    }
};

class SELIN_Skill1_Projectile : public InstantProjectile {
    void OnFired() override {
        cMass = BasicMass(*Owner);
        cExplosionForce = Owner->SkillValue(SkillLine::Attack, 0);
        cExplosionRadius = Skill1Radius(*Owner);
        skillMulti = Owner->SkillValue(SkillLine::Skill1, 2);  // the tower's perk raises only her blink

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
