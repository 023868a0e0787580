#pragma once

#include "engine/graph/GraphAction.h"
#include "game/ai/AiEnemy.h"
#include "game/ai/warnings/ScopeIndicator.h"

class ScopeManager;

// Sets "isAttacking" or "isHitting" both in an enemy's graph and among its fighter's flags.
void SetAttacking(Graph& main, bool isOn);
void SetHitting(Graph& main, bool isOn);

// The base of the attacks of an AiEnemy's graph. An attack is one routine that winds up, strikes and recovers; the
// action finishes with it, or at once when something that it needs is missing. Leaving the state cuts it short.
class AttackAction : public GraphAction {
public:
    static void Describe(Schema<AttackAction>& schema);

protected:
    static constexpr float recoverySeconds = 1;
    // Of the enemy's pooled effects: what a bolt or a landing leaves on the ground.
    static constexpr int groundEffect = 1;

    virtual Routine R_Attack() = 0;
    // Undoes what the attack may have left on: by default both flags, the local effects and a warning.
    virtual void CleanUp();

    void StopAndFace();
    // Waits out `readyTime`, of which the flash takes the last moment.
    Routine R_WindUp();
    Routine R_Flash();
    void SetStriking(bool isOn);
    void ClearGraphFlags();
    // Without a ScopeManager the attack goes unannounced.
    void Warn(const List<ScopeData>& places);
    void WithdrawWarning();

    Param<float> readyTime;
    Param<float> counterDuration = 0.3f;  // how long the strike lasts

    Ref<AiEnemy> enemy;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<Node> target;

private:
    void OnEnter() final;
    void OnLeave() final;
    Routine R_Run();
    Ref<ScopeManager> Scopes() const;

    NodeParam animObject, targetObject, scopeManager;
    bool isStarted = false;
    HitData authoredHit;
};
