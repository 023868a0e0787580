/*
 * Forwards the events of the agent's animation clips to its owner, the weapon in hand and the
 * skills. A skill thus runs in two halves: the button calls TriggerSkill, and the clip calls
 * OnTriggerSkill at the moment of its event. PlayerEvent_AF accepts some of the same events and
 * does nothing with them.
 */
#include "game/combat/player/PlayerEvent.h"

#include "game/combat/actor/LivingEntity.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/weapons/Weapon.h"

REGISTER_CLASS(PlayerEvent);
REGISTER_CLASS(PlayerEvent_AF);

// The strings are the names the events are called by, so a method may be renamed freely but its
// string must go on matching the clips.
void PlayerEvent::Describe(Schema<PlayerEvent>& schema) {
    schema.Operation("OnRapidFire", &PlayerEvent::OnRapidFire)
        .Operation("OnChargeShot", &PlayerEvent::OnChargeShot)
        .Operation("OnHitMeleeAttack", &PlayerEvent::OnHitMeleeAttack)
        .Operation("OnHitMeleeChargeAttack", &PlayerEvent::OnHitMeleeChargeAttack)
        .Operation("OnEndMeleeAttack", &PlayerEvent::OnEndMeleeAttack)
        .Operation("EVADE", &PlayerEvent::EVADE)
        .Operation("SKILL0", &PlayerEvent::SKILL0)
        .Operation("SKILL0_SUB", &PlayerEvent::SKILL0_SUB)
        .Operation("SKILL1", &PlayerEvent::SKILL1)
        .Operation("SKILL1_SUB", &PlayerEvent::SKILL1_SUB)
        .Operation("INTERACTIONDIDFINISHED", &PlayerEvent::INTERACTIONDIDFINISHED)
        .Operation("ShowCallbackFX", &PlayerEvent::ShowCallbackFX)
        .Operation("PlayAnimSFX", &PlayerEvent::PlayAnimSFX);
}

void PlayerEvent::OnRapidFire() {
    // The weapon is looked up at the moment of the event, so a clip acts on whichever one is
    // current by then.
    Owner->EC->currentWeapon->OnRapidFire();
}
void PlayerEvent::OnChargeShot() {
    Owner->EC->currentWeapon->OnChargedFire();
}
void PlayerEvent::OnHitMeleeAttack() {
    Owner->EC->currentWeapon->OnHitMeleeAttack();
}
void PlayerEvent::OnEndMeleeAttack() {
    Owner->EC->currentWeapon->OnEndMeleeAttack();
}
void PlayerEvent::EVADE() {
    Owner->evade->OnTriggerSkill();
}
void PlayerEvent::SKILL0() {
    Owner->skill0->OnTriggerSkill();
}
void PlayerEvent::SKILL0_SUB(int index) {
    Owner->skill0->OnTriggerSkill_Sub(index);
}
void PlayerEvent::SKILL1() {
    Owner->skill1->OnTriggerSkill();
}
void PlayerEvent::SKILL1_SUB(int index) {
    Owner->skill1->OnTriggerSkill_Sub(index);
}
void PlayerEvent::INTERACTIONDIDFINISHED() {
    // Brings the weapon's node back into view once the interaction has ended.
    Owner->EC->currentWeapon->node->Show();
}
void PlayerEvent::ShowCallbackFX(float height) {
    Owner->ShowCallbackFX(height);
}
void PlayerEvent::PlayAnimSFX(int index) {
    Owner->PlayAnimSFX(index);
}

void PlayerEvent_AF::Describe(Schema<PlayerEvent_AF>& schema) {
    // One empty method answers to all five names.
    for (const char* event : {"OnRapidFire", "OnChargeShot", "EVADE", "SKILL0", "SKILL1"})
        schema.Operation(event, &PlayerEvent_AF::Ignore);
}
