/*
 * Pulls bodies towards a node on every step and hurts the fighters near it on a slower beat.
 * SetActiveVortex stores the attacker, reach and damage, then starts a timer and the damage
 * routine, while OnStep pulls as long as isActive holds. The timer and the hiding of the node both
 * end in DelayDeactive, which stops pull and damage together.
 */
#include "game/combat/projectiles/Vortex.h"

#include "engine/physics/Physics.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/SkillValues.h"
#include "game/core/hub/SDB.h"

REGISTER_CLASS(Vortex);

namespace {

constexpr float ReleaseTime = 0.1f;  // a pulled fighter's brain lets go of its body for this long
constexpr float PullReach = 3.3f;    // in radii
constexpr float EnemyPullShare = 0.3f;
constexpr float radius_Damage = 2;
constexpr float TickPeriod = 0.2f;
constexpr float TickHitStun = 0.1f;

}  // namespace

void PullBodies(Vec3 centre, float radius, LayerMask layers, float force, const LivingEntity& spared) {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, layers)) {
        if (collider->node == spared.node) continue;
        if (const Ref<LivingEntity> fighter = collider->Get<LivingEntity>()) {
            if (fighter->ResistsPull()) return;
            // A kinematic body does not answer to forces, so the fighter's body is released before
            // the push.
            fighter->ToggleKinematic(false, ReleaseTime, false);
        }
        const Vec3 way = centre - collider->node->Position();
        if (const Ref<Body> body = collider->GetBody())
            body->Push(Normalized(Level(way)) * force / std::max(Length(way), 1.0f));
    }
}

void Vortex::Describe(Schema<Vortex>& schema) {
    schema.Field("layerMask", &Vortex::layerMask).Field("duration", &Vortex::duration).Field("force", &Vortex::force);
}

void Vortex::SetActiveVortex(LivingEntity& attacker, float radius, float trueDMG) {
    Attacker = &attacker;
    radius_Affect = radius;
    fTrueDMG = trueDMG;
    isActive = true;
    CallLater("DelayDeactive", duration, [this] { DelayDeactive(); });
    RestartRoutine("R_Vortex", R_Vortex());
}

void Vortex::OnStep() {
    if (!isActive || !Attacker) return;
    const float pull = Attacker->FC->isEnemyAI ? force * EnemyPullShare : force;
    // The pull reaches well past the given radius: a radius of 2 pulls from 6.6 units. The damage
    // keeps its own fixed radius.
    PullBodies(node->Position(), radius_Affect * PullReach, layerMask, pull, *Attacker);
}

// The effect that carries it is pooled, and its next use may be a plain impact.
void Vortex::OnHide() {
    DelayDeactive();
}

void Vortex::DelayDeactive() {
    // When the node is hidden early the timer is still pending, and left alone it could cut short
    // the next vortex on this node.
    CancelCall("DelayDeactive");
    StopRoutine("R_Vortex");
    isActive = false;
}

Routine Vortex::R_Vortex() {
    // The first tick comes before any wait, and at the default duration of 1.6 seconds about eight
    // fit in. The attacker is tested again after each wait, since it may be gone by then.
    while (Attacker) {
        const float effectValue = Attacker->SkillValue(SkillLine::Element, ElementValue::Effect, "ELEMENT1");
        for (const Ref<Collider>& collider : Physics::OverlapSphere(node->Position(), radius_Damage, layerMask)) {
            const Ref<LivingEntity> fighter = collider->Get<LivingEntity>();
            if (!fighter) continue;
            const Matchup matchup = Attacker->SC->GetIndexSW(Element::Nature, *fighter);
            fighter->DC->Damaged({.impactPos = node->Position(),
                                  .dmg = Attacker->SC->GetFinalElementDMG(fTrueDMG, matchup) * effectValue,
                                  .type = DamagedType::NATURE,
                                  .isExtra = true,
                                  .hitStun = TickHitStun,
                                  .indexSW = matchup});
        }
        co_await Seconds(TickPeriod);
    }
}
