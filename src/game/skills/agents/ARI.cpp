// ARI's skills.
#include "engine/physics/Physics.h"
#include "game/skills/BuffSkill.h"
#include "game/skills/VolleySkill.h"

// A gust that heals her, quickens and toughens her for a while, and blows everything around her away.
class ARI_Skill0 : public BuffSkill {
public:
    static void Describe(Schema<ARI_Skill0>& schema) {
        schema.Extends<BuffSkill>()
            .Field("buffTime", &ARI_Skill0::buffTime)
            .Field("radiusOfExplosion", &ARI_Skill0::radiusOfExplosion)
            .Field("forcePerHealShare", &ARI_Skill0::forcePerHealShare)
            .Field("releaseTime", &ARI_Skill0::releaseTime);
    }

    ARI_Skill0() {
        castTime = 0.7f;
        key = "SKILL0";
        shake = 1;
    }

private:
    enum { HealShare = 1, SpeedBonus = 2, DefenceBonus = 4 };

    float buffTime = 5;
    float radiusOfExplosion = 10;
    float forcePerHealShare = 300;
    float releaseTime = 0.2f;  // that a fighter in the gust is free of its brain

    void Cast() override { BeginBuff(); }

    List<Buff> Buffs() const override { return {{"MSPEED", Value(SpeedBonus)}, {"DEF", Value(DefenceBonus)}}; }
    float Duration() const override { return buffTime; }

    void OnBuff() override {
        Owner->SC->HealVital(PerkedValue(HealShare));
        CheckExplosion();
    }

    void CheckExplosion() const {
        const float force = PerkedValue(HealShare) * forcePerHealShare;
        for (const Ref<Collider>& collider : Physics::OverlapSphere(Owner->Position(), radiusOfExplosion, layerMask)) {
            if (const Ref<LivingEntity> fighter = collider->Get<LivingEntity>()) {
                fighter->ToggleKinematic(false, releaseTime, true);
                fighter->AddExplosionForceWithStop(force, Position(), radiusOfExplosion);
            } else if (const Ref<Body> body = collider->GetBody()) {
                body->SetVelocity({});
                body->Blast(force, Position(), radiusOfExplosion, 0, PushMode::Speed);
            }
        }
    }
};

// A volley of wind shots, each of which leaves a vortex.
class ARI_Skill1 : public VolleySkill {
public:
    ARI_Skill1() : VolleySkill(2, 3) {
        castTime = 0.5f;
        muzzleOffset = 2;
    }
};

REGISTER_CLASS(ARI_Skill0);
REGISTER_CLASS(ARI_Skill1);
