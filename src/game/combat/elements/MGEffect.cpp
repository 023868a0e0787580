/*
 * Runs one element's status on one fighter, as a pooled object hung under the fighter's node.
 * Attach fills the object in, shows it and starts R_Run, which waits for the subclass's
 * R_CheckDuration and then hides the object. Being shown is therefore the mark of a running
 * status, and Find depends on it. Subclasses build their course from R_Last, Hurt and Spread, the
 * last of which attaches the same status to neighbours.
 */
#include "game/combat/elements/MGEffect.h"

#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/actor/SkillValues.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/OPControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"

namespace {

constexpr float SpreadReach = 1;

float TickHitStun(int element) {
    const DBHelper& data = *SDB::dbHelper;
    // Must keep the order of the element numbers, from Fire to Water, as must `PS_Mesh`.
    const float byElement[] = {data.KB_Duration_Fire, data.KB_Duration_Nature, data.KB_Duration_Material,
                               data.KB_Duration_Lightning, data.KB_Duration_Water};
    return byElement[element - Element::Fire];
}

}  // namespace

Ref<MGEffect> MGEffect::Find(int element, const LivingEntity& target) {
    for (const Node* child : target.node->Children()) {
        // A finished status can remain as a hidden child, and must not count as running.
        const Ref<MGEffect> effect = child->IsShown() ? child->Get<MGEffect>() : nullptr;
        if (effect && effect->indexElement == element) return effect;
    }
    return {};
}

void MGEffect::Attach(int element, LivingEntity& attacker, LivingEntity& target, float trueDMG, float duration) {
    const std::string& key = SDB::GM->PS_Mesh[element - Element::Fire].Name();
    const Ref<Node> object = SDB::OP->GetReusePoolObjectWithParent(key, target.Position(), target.node);
    MGEffect& effect = *object->Get<MGEffect>();
    // A reused object still holds the values of its last use, so all are set before the routine
    // starts. Some statuses act before their first wait, as MGEarth does.
    effect.indexElement = element;
    effect.attackerLivingEntity = &attacker;
    effect.targetLivingEntity = &target;
    effect.trueDMG = trueDMG;
    // Fixed for this target at the start. The raw `trueDMG` is kept beside it so that Spread can
    // apply each neighbour's own matchup.
    effect.dmg = attacker.SC->GetFinalElementDMG(trueDMG, attacker.SC->GetIndexSW(element, target));
    effect.fValue = attacker.SkillValue(SkillLine::Element, ElementValue::Effect, "ELEMENT1");
    effect.initialDuration = duration;
    effect.currentDuration = 0;

    object->Show();
    for (const Ref<Particles>& particles : object->GetAllInChildren<Particles>()) particles->SetBody(target.targetMesh);
    effect.StartRoutine(effect.R_Run());
}

Routine MGEffect::R_Run() {
    co_await R_CheckDuration();
    node->Hide();
}

bool MGEffect::IsOver() const {
    return currentDuration >= initialDuration || !targetLivingEntity->IsAlive();
}

Routine MGEffect::R_Last(float period) {
    while (!IsOver()) {
        co_await Seconds(period);
        currentDuration += period;
    }
}

// Each tick deals the share `fValue` of `dmg`, so 0.5 of 20 is 10. The matchup's factor is already
// in `dmg`.
void MGEffect::Hurt() const {
    LivingEntity& target = *targetLivingEntity;
    target.DC->Damaged({.impactPos = node->Position(),
                        .dmg = fValue * dmg,
                        .type = GameManager::ConvertIndexToType(indexElement),
                        .isExtra = true,
                        .hitStun = TickHitStun(indexElement),
                        .indexSW = MatchupOf(indexElement, target.SC->indexElement)});
}

void MGEffect::Spread() const {
    // Damage and duration are worked out from the attacker, so without one the status cannot
    // spread.
    if (!attackerLivingEntity) return;
    const auto colliders = Physics::OverlapSphere(node->Position(), SpreadReach, SDB::dbHelper->layerMask_MG);
    for (const Ref<Collider>& collider : colliders) {
        const Ref<LivingEntity> fighter = collider->Get<LivingEntity>();
        // Find also rules out the carrier, whose own status is still shown, and keeps neighbours
        // from renewing each other's status without end.
        if (!fighter || fighter->FC->isInvincible || !fighter->IsAlive() || Find(indexElement, *fighter)) continue;
        // The neighbour's time starts from zero, so its status can outlast this one.
        Attach(indexElement, *attackerLivingEntity, *fighter, trueDMG,
               attackerLivingEntity->SkillValue(SkillLine::Element, ElementValue::Extent));
    }
}
