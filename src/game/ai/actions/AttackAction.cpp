/*
 * Runs the course that the enemy's attacks share. Entering collects the parts that an attack
 * needs, saves the hit data and starts the routine, which ends by letting the agent walk again and
 * finishing the action. Leaving restores the hit data and calls CleanUp, whether or not the
 * routine got to its end. The attack flags live both in the graph's variables and in the
 * FlagControl of its "controlCenter": SetAttacking and SetHitting write both places,
 * ClearGraphFlags only the graph.
 */
#include "game/ai/actions/AttackAction.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/ai/Movements.h"
#include "game/ai/warnings/AttackFlash.h"
#include "game/ai/warnings/ScopeManager.h"

namespace {

constexpr float flashHeight = 1;

// The pointer to member picks the flag to write, so one function serves both. Without a
// "controlCenter" only the graph's variable changes.
void SetFlag(Graph& main, const std::string& name, bool FlagControl::* flag, bool isOn) {
    main.Variable<bool>(name) = isOn;
    if (const Ref<Node> centre = main.Variable<Ref<Node>>("controlCenter")) (*centre->Get<FlagControl>()).*flag = isOn;
}

}  // namespace

void SetAttacking(Graph& main, bool isOn) {
    SetFlag(main, "isAttacking", &FlagControl::isAttacking, isOn);
}

void SetHitting(Graph& main, bool isOn) {
    SetFlag(main, "isHitting", &FlagControl::isHitting, isOn);
}

void AttackAction::Describe(Schema<AttackAction>& schema) {
    schema.Extends<GraphAction>()
        .Field("animObject", &AttackAction::animObject)
        .Field("targetObject", &AttackAction::targetObject)
        .Field("scopeManager", &AttackAction::scopeManager)
        .Field("readyTime", &AttackAction::readyTime)
        .Field("counterDuration", &AttackAction::counterDuration);
}

void AttackAction::OnEnter() {
    enemy = OwnerPart<AiEnemy>();
    agent = OwnerPart<NavAgent>();
    animator = OrOwner(animObject) ? OrOwner(animObject)->GetInChildren<Animator>() : nullptr;
    target = *targetObject;
    // The agent is not required, since stopping and resuming accept a null one. A false value also
    // tells OnLeave that there is nothing to undo.
    isStarted = enemy && animator && target && OwnerPart<Body>();
    if (!isStarted) return Finish();
    authoredHit = enemy->hitData;
    StartRoutine(R_Run());
}

Routine AttackAction::R_Run() {
    co_await R_Attack();
    Movements::ResumeNavAgent(agent);
    Finish();
}

void AttackAction::OnLeave() {
    // The exchange lowers the flag as it reads it, so one entry is undone at most once.
    if (!std::exchange(isStarted, false) || !enemy) return;
    enemy->hitData = authoredHit;  // bolts and flames move and resize it, which its other attacks must not inherit
    CleanUp();
}

void AttackAction::CleanUp() {
    SetStriking(false);
    enemy->HideLocalFX(-1);
    WithdrawWarning();
}

void AttackAction::StopAndFace() {
    Movements::StopNavAgent(*enemy->node, agent);
    Movements::RotateToward(enemy->node, target);
}

Routine AttackAction::R_WindUp() {
    // If the flash took 0.5 seconds, a readyTime of 2 would first wait 1.5, while one of 0.2 would
    // go straight to the flash and still last 0.5.
    if (*readyTime > AttackFlash::Seconds) co_await Seconds(*readyTime - AttackFlash::Seconds);
    co_await R_Flash();
}

Routine AttackAction::R_Flash() {
    AttackFlash::Show(*enemy->node, flashHeight);
    co_await Seconds(AttackFlash::Seconds);
}

void AttackAction::SetStriking(bool isOn) {
    SetAttacking(*enemy->fsm, isOn);
    SetHitting(*enemy->fsm, isOn);
}

void AttackAction::ClearGraphFlags() {
    enemy->fsm->Variable<bool>("isAttacking") = enemy->fsm->Variable<bool>("isHitting") = false;
}

Ref<ScopeManager> AttackAction::Scopes() const {
    return *scopeManager ? (*scopeManager)->Get<ScopeManager>() : nullptr;
}

void AttackAction::Warn(const List<ScopeData>& places) {
    if (Scopes()) Scopes()->ShowRoundList(places);
}

void AttackAction::WithdrawWarning() {
    Warn({});
}
