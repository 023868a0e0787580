// ARI's skills.
#include "engine/physics/Physics.h"
#include "game/core/hub/SDB.h"
#include "game/skills/VolleySkill.h"

// A gust that heals her, quickens and toughens her for a while, and blows everything around her away.
class ARI_Skill0 : public AgentSkill {
    enum { HealShare = 1, SpeedBonus = 2, DefenceBonus = 4 };
    static constexpr float BuffTime = 5;
    static constexpr float radiusOfExplosion = 10;
    static constexpr float ForcePerHealShare = 300;

    void Cast() override {
        BeginCast(0.7f);
        RestartRoutine("R_CheckDuration", R_CheckDuration());
    }

    Routine R_CheckDuration() {
        co_await Seconds(0.3f);
        Owner->SetGlow(true);
        ShowEffect(0, true);
        SDB::ShakeCamera(1);
        Owner->SC->HealVital(PerkedValue(HealShare));
        AddBuff("MSPEED", "SKILL0", Value(SpeedBonus), BuffTime);
        AddBuff("DEF", "SKILL0", Value(DefenceBonus), BuffTime);
        CheckExplosion();
        TurnOffInvincible();

        co_await Seconds(BuffTime);
        EndBuff("MSPEED", "SKILL0");
        EndBuff("DEF", "SKILL0");
        Owner->SetGlow(false);
        ShowEffect(0, false);
        StartCooldown();
    }

    void CheckExplosion() const {
        const float force = PerkedValue(HealShare) * ForcePerHealShare;
        for (const Ref<Collider>& collider : Physics::OverlapSphere(Owner->Position(), radiusOfExplosion, layerMask)) {
            if (const Ref<LivingEntity> fighter = collider->Get<LivingEntity>()) {
                fighter->ToggleKinematic(false, 0.2f, true);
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
    ARI_Skill1() : VolleySkill({.holdTime = 0.5f, .countValue = 2, .damageValue = 3, .muzzleOffset = 2}) {}
};

REGISTER_CLASS(ARI_Skill0);
REGISTER_CLASS(ARI_Skill1);
