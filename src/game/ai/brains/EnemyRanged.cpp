/*
 * Lets a ranged enemy hold its distance while it sees its target and walk up to it while it does
 * not. Shots are planned in OnStep and fired later by Shot, with isAttackDelay allowing one plan
 * at a time. Sight is judged at each step for movement and skills, and again at the moment of
 * firing.
 */
#include "game/ai/brains/EnemyRanged.h"

#include "base/Random.h"
#include "engine/physics/Collider.h"
#include "game/combat/actor/Layers.h"
#include "game/combat/player/Player.h"
#include "game/combat/props/Destructible.h"
#include "game/core/hub/SDB.h"

REGISTER_CLASS(EnemyRanged);

namespace {

constexpr float eyeHeight = 1.5f;
constexpr float shortestPause = 1.5f, longestPause = 5.5f;

}  // namespace

void EnemyRanged::Describe(Schema<EnemyRanged>& schema) {
    schema.Extends<AI>().Field("isExpectedShot", &EnemyRanged::isExpectedShot);
}

void EnemyRanged::OnStart() {
    LE->FC->isAuto = true;
}

void EnemyRanged::OnStep() {
    if (!CheckTarget() || CheckInputStatus() || !IsOnMesh() || LE->cTarget->FC->isDeath) return;
    const bool isVisible = CheckVisiblePlayer();
    const int rank = SDB::GetEnemyRank(LE->FC->isEnemyAI);
    KeepCharging();
    if (IsFree()) isVisible ? LocomotionRanged() : MoveRangedSearch();
    if (LE->skill0 && IsFree() && isVisible && rank >= UnlockRank::Skill0) TriggerSkill0();
    if (LE->skill1 && IsFree() && isVisible && rank >= UnlockRank::Skill1) TriggerSkill1();
    if (IsFree() && !isAttackDelay && CheckReadyToShot()) PlanShot();
    CheckForEvade();
}

// It shoots its way through breakable props, but not through its own side.
bool EnemyRanged::CheckVisiblePlayer() const {
    // At point-blank range even a hidden target counts as seen.
    if (LE->distance < pointBlank) return true;
    if (!LE->cTarget || LE->cTarget->FC->isHide) return false;
    const Ref<Collider> seen =
        LookAhead(eyeHeight, {Layers::Player, Layers::Enemy, Layers::Obstacle, Layers::Destructible});
    return seen && (seen->Get<Player>() || seen->Get<Destructible>());
}

void EnemyRanged::LocomotionRanged() {
    FaceAlong(aim.GetDirection(*LE, isExpectedShot));
    // Twice its own position less the target's is the point straight away from the target: at x =
    // 3 with the target at x = 1, it walks to x = 5.
    LE->distance < safeDistance ? WalkTo(2.0f * LE->Position() - TargetPosition()) : KeepAway();
}

void EnemyRanged::MoveRangedSearch() {
    FaceAlong(aim.GetDirection(*LE, isExpectedShot));
    WalkTo(TargetPosition());
}

void EnemyRanged::PlanShot() {
    isAttackDelay = true;
    // A playable AI gets no pause.
    CallLater("Shot", LE->FC->isPlayableAI ? 0 : Random::Uniform(shortestPause, longestPause), [this] { Shot(); });
}

void EnemyRanged::Shot() {
    if (!node->IsActive() || LE->FC->isDeath) return;
    // Cleared before the look, so a blocked shot is dropped and a new one can be planned, with a
    // fresh pause.
    isAttackDelay = false;
    if (CheckVisiblePlayer()) FireWeapon();
}
