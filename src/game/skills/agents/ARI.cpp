// ARI's skills.
#include "engine/physics/Physics.h"
#include "game/core/hub/SDB.h"
#include "game/skills/VolleySkill.h"

// A gust that heals her, quickens and toughens her for a while, and blows everything around her away.
class ARI_Skill0 : public AgentSkill {
public:
    static void Describe(Schema<ARI_Skill0>& schema) {
        schema.Extends<AgentSkill>()
            .Field("buffDelay", &ARI_Skill0::buffDelay)
            .Field("buffTime", &ARI_Skill0::buffTime)
            .Field("radiusOfExplosion", &ARI_Skill0::radiusOfExplosion)
            .Field("forcePerHealShare", &ARI_Skill0::forcePerHealShare)
            .Field("releaseTime", &ARI_Skill0::releaseTime);
    }

    ARI_Skill0() { castTime = 0.7f; }

private:
    enum { HealShare = 1, SpeedBonus = 2, DefenceBonus = 4 };

    float buffDelay = 0.3f;  // from the start of the clip
    float buffTime = 5;
    float radiusOfExplosion = 10;
    float forcePerHealShare = 300;
    float releaseTime = 0.2f;  // that a fighter in the gust is free of its brain

    void Cast() override {
        BeginCast();
        RestartRoutine("R_CheckDuration", R_CheckDuration());
    }

    Routine R_CheckDuration() {
        co_await Seconds(buffDelay);
        Owner->SetGlow(true);
        ShowEffect(0, true);
        SDB::ShakeCamera(1);
        Owner->SC->HealVital(PerkedValue(HealShare));
        AddBuff("MSPEED", "SKILL0", Value(SpeedBonus), buffTime);
        AddBuff("DEF", "SKILL0", Value(DefenceBonus), buffTime);
        CheckExplosion();
        TurnOffInvincible();

        co_await Seconds(buffTime);
        EndBuff("MSPEED", "SKILL0");
        EndBuff("DEF", "SKILL0");
        Owner->SetGlow(false);
        ShowEffect(0, false);
        StartCooldown();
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
