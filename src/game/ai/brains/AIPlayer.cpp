/*
 * Drives the player's agent step by step: it checks the target, looks for something to hit, then
 * moves, uses skills, attacks and evades, in that order. OnStep fixes the order, while the melee
 * and ranged kinds supply the movement and the attack it calls.
 */
#include "game/ai/brains/AIPlayer.h"

#include "engine/physics/Collider.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/combat/props/Destructible.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(AIPlayerMelee);
REGISTER_CLASS(AIPlayerRanged);

void AIPlayer::OnStep() {
    if (!CheckTarget() || CheckInputStatus() || !IsOnMesh()) return;
    if (LE->cTarget->FC->isDeath) return StopNavMesh();
    const bool isVisible = CheckVisibleEnemy();
    const int rank = SDB::dbHelper->GetSelectedAgentRANK();
    KeepCharging();
    // IsFree is asked again before each act, so the order is a ranking: skill 0 before skill 1,
    // and both before a plain attack.
    if (IsFree()) LocomotionRanged();
    if (IsFree() && LE->skill0 && isVisible && rank >= UnlockRank::Skill0 && !LE->FC->isHide) TriggerSkill0();
    if (IsFree() && LE->skill1 && isVisible && rank >= UnlockRank::Skill1) TriggerSkill1();
    if (IsFree() && isVisible && CheckReadyToShot()) Shot();
    CheckForEvade();
}

// Any fighter or breakable prop in the way is worth a shot.
bool AIPlayer::CheckVisibleEnemy() const {
    if (!LE->cTarget || !LE->cTarget->FC->isActive) return false;
    if (LE->distance < pointBlank) return true;
    // Obstacle is in the mask so that a wall can be what is seen; with neither component, it makes
    // the answer false.
    const Ref<Collider> seen = LookAhead(eyeHeight, {Layers::Enemy, Layers::Obstacle, Layers::Destructible});
    return seen && (seen->Get<LivingEntity>() || seen->Get<Destructible>());
}

void AIPlayerMelee::LocomotionRanged() {
    FaceAlong(TargetPosition() - LE->Position());
    CloseIn();
}

void AIPlayerRanged::Describe(Schema<AIPlayerRanged>& schema) {
    schema.Extends<AI>().Field("isExpectedShot", &AIPlayerRanged::isExpectedShot);
}

void AIPlayerRanged::LocomotionRanged() {
    FaceAlong(aim.GetDirection(*LE, isExpectedShot));
    KeepAway();
}
