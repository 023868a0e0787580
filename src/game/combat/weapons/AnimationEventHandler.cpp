#include "game/combat/weapons/AnimationEventHandler.h"

#include "base/Log.h"
#include "game/ai/AiEnemy.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/weapons/Weapon.h"

REGISTER_CLASS(AnimationEventHandler);
REGISTER_CLASS(Anim_MeleeOnHit);

namespace {

constexpr float BlowHeight = 1.7f;

}  // namespace

void AnimationEventHandler::Describe(Schema<AnimationEventHandler>& schema) {
    schema.Operation("OnRapidFire", &AnimationEventHandler::OnRapidFire)
        .Operation("OnMultipleRapidFire", &AnimationEventHandler::OnMultipleRapidFire)
        .Operation("OnMeleeHitFSM", &AnimationEventHandler::OnMeleeHitFSM)
        .Operation("SKILL1", &AnimationEventHandler::SKILL1)
        .Operation("PlayAnimSFX", &AnimationEventHandler::PlayAnimSFX);
}

// A clip may have been cut short with the model away from its fighter.
void AnimationEventHandler::OnHide() {
    node->SetLocalPosition({});
    node->SetLocalRotation(NoRotation);
}

void AnimationEventHandler::OnRapidFire() {
    if (Owner) Owner->EC->currentWeapon->OnRapidFire();
}

void AnimationEventHandler::OnMultipleRapidFire() {
    if (Owner) Owner->EC->currentWeapon->OnMultipleRapidFire();
}

void AnimationEventHandler::SKILL1() {
    Owner->skill1->OnTriggerSkill();
}

void AnimationEventHandler::PlayAnimSFX(int index) {
    Owner->PlayAnimSFX(index);
}

void AnimationEventHandler::OnMeleeHitFSM() {
    if (const Ref<AiEnemy> aiEnemy = Owner.As<AiEnemy>()) aiEnemy->OnMeleeHitFSM(false, AiEnemy::AllAround);
}

void Anim_MeleeOnHit::Describe(Schema<Anim_MeleeOnHit>& schema) {
    schema.Operation("OnHit", &Anim_MeleeOnHit::OnHit);
}

void Anim_MeleeOnHit::OnHit() {
    if (const Ref<Weapon> weapon = Owner->EC->currentWeapon)
        weapon->MeleeOnHit(Owner->Position() + Axis::Up * BlowHeight);
    else
        Log::Debug("KELVO : Empty Current Weapon");
}
