#include "game/combat/actor/SkillValues.h"
#include "game/combat/projectiles/Vortex.h"
#include "game/skills/evades/EvadeSkill.h"

// On the effect of ARI's counter: pulls bodies in for as long as the effect is shown.
class ARI_EvadeStorm : public Component {
public:
    static void Describe(Schema<ARI_EvadeStorm>& schema) { schema.Field("layerMask", &ARI_EvadeStorm::layerMask); }

    void ActiveStorm(float newStrength, LivingEntity& owner) {
        strength = newStrength;
        Owner = &owner;
    }

private:
    static constexpr float Force = 700;
    static constexpr float Radius = 7;

    void OnStep() override {
        if (Owner) PullBodies(node->Position(), Radius * strength, layerMask, Force * strength, *Owner);
    }

    LayerMask layerMask;
    Ref<LivingEntity> Owner;
    float strength = 0;
};

// Her counter leaves a storm behind.
class ARI_Evade : public EvadeSkill {
    void OnCounterShown(Node& effect) override {
        effect.Get<ARI_EvadeStorm>()->ActiveStorm(Owner->SkillValue(SkillLine::Evade, EvadeValue::CounterReach),
                                                  *Owner);
    }
};

REGISTER_CLASS(ARI_EvadeStorm);
REGISTER_CLASS(ARI_Evade);
