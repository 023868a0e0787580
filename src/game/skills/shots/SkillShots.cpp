// The shots of the agents' skills. All carry their element, whatever the roll.
#include "game/combat/actor/HitPoints.h"
#include "game/combat/actor/SkillValues.h"
#include "game/combat/skills/Skill.h"
#include "game/core/records/SO_Skill.h"
#include "game/skills/shots/InstantProjectile.h"

namespace {

// The values of the two skills that their shots read.
enum { Skill0Power = 1, SweepMultiplier = 2, Skill1Power = 3, Reach = 4 };

float BasicMass(const LivingEntity& owner) {
    return owner.SkillValue(SkillLine::Attack, ShotValue::Mass);
}

float Skill1Radius(const LivingEntity& owner) {
    return owner.skill1->so_Skill->HitDataList[0].impactRadius;
}

}  // namespace

// A heavy shot whose element strikes before the shot itself does. How heavy it is, how hard it pushes and how wide it
// bursts are its template's.
class SkillShell : public Projectile {
public:
    static void Describe(Schema<SkillShell>& schema) {
        schema.Extends<Projectile>()
            .Field("weight", &SkillShell::weight)
            .Field("forcePerPower", &SkillShell::forcePerPower)
            .Field("blastRadius", &SkillShell::blastRadius)
            .Field("sizePerRadius", &SkillShell::sizePerRadius)
            .Field("effectTime", &SkillShell::effectTime);
    }

protected:
    SkillShell(int element, int shake) : element(element), shake(shake) {}

    // Its mass and push, for a skill value of `power`, and a blast of `radius`, which it grows to show.
    void Arm(float power, float radius) {
        cMass = BasicMass(*Owner) * weight;
        cExplosionForce = power * forcePerPower;
        cExplosionRadius = radius;
        if (sizePerRadius > 0) ScaleBy(std::max(sizePerRadius * cExplosionRadius, 1.0f));
    }

    void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) override {
        AddElement(element, targets, point);
        CheckProjectile(targets, point, shake);
    }

    int element;
    int shake;
    float blastRadius = 0;  // for a shell whose blast does not grow with the skill
    float effectTime = 0;   // of its impact's effect, when that outlasts the burst

private:
    float weight = 1;  // in basic shots
    float forcePerPower = 0;
    float sizePerRadius = 0;
};

class TED_Skill0_Projectile : public SkillShell {
public:
    TED_Skill0_Projectile() : SkillShell(Element::Water, 0) {}

private:
    void OnFired() override { Arm(0, blastRadius); }
};

class NIX_Skill0_Projectile : public SkillShell {
public:
    NIX_Skill0_Projectile() : SkillShell(Element::Fire, 1) {}

private:
    void OnFired() override {
        Arm(Owner->SkillValue(SkillLine::Skill0, Skill0Power), Owner->SkillValue(SkillLine::Skill0, Reach));
    }
};

// Its layer lets it fall through the player's side and through other shots.
class NIX_Skill1_Projectile : public SkillShell {
public:
    NIX_Skill1_Projectile() : SkillShell(Element::Fire, 3) {}

private:
    void OnFired() override {
        Arm(Owner->SkillValue(SkillLine::Skill1, Skill1Power),
            Skill1Radius(*Owner) + Owner->SkillValue(SkillLine::Skill1, Reach));
    }
};

class XIS_Skill0_Projectile : public SkillShell {
public:
    XIS_Skill0_Projectile() : SkillShell(Element::Material, 0) {}

private:
    void OnFired() override { Arm(Owner->SkillValue(SkillLine::Skill0, Skill0Power), blastRadius); }
};

// Always leaves a vortex.
class ARI_Skill1_Projectile : public SkillShell {
public:
    ARI_Skill1_Projectile() : SkillShell(Element::Nature, 1) {}

private:
    void OnFired() override { Arm(0, Skill1Radius(*Owner) + Owner->SkillValue(SkillLine::Skill1, Reach)); }

    void OnImpact(const List<Ref<Collider>>& targets, Vec3 point) override {
        CheckProjectile(targets, point, shake);
        ModifiedPSTime(effectTime);
        StartVortex(Owner->SkillValue(SkillLine::Element, ElementValue::Extent));
        AddElement(element, targets, point);
    }
};

class SELIN_Skill1_Projectile : public InstantProjectile {
    static constexpr int Shake = 3;

    void OnFired() override {
        cMass = BasicMass(*Owner);
        cExplosionForce = Owner->SkillValue(SkillLine::Attack, ShotValue::Force);
        cExplosionRadius = Skill1Radius(*Owner);
        skillMulti = Owner->SkillValue(SkillLine::Skill1, SweepMultiplier);  // the tower's perk raises only her blink

        const auto targets = TargetsAhead();
        AddElement(Element::Lightning, targets, HitAt::Raised);
        CheckProjectile(targets, HitAt::Raised, Shake);
        HideSoon();
    }
};

REGISTER_CLASS(TED_Skill0_Projectile);
REGISTER_CLASS(NIX_Skill0_Projectile);
REGISTER_CLASS(NIX_Skill1_Projectile);
REGISTER_CLASS(XIS_Skill0_Projectile);
REGISTER_CLASS(ARI_Skill1_Projectile);
REGISTER_CLASS(SELIN_Skill1_Projectile);
