/*
 * Winds up, then keeps both attack flags up for counterDuration while the animator runs at
 * spinSpeed, and recovers. A second routine runs beside the attack and keeps renewing the agent's
 * destination, so that a moving spin can follow its target.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/ai/Movements.h"
#include "game/ai/actions/AttackAction.h"

namespace {

// Whirls around, on the spot or after the target. The hits come from the events of its clip.
class AttackSpin : public AttackAction {
public:
    static void Describe(Schema<AttackSpin>& schema) {
        schema.Extends<AttackAction>()
            .Field("isMoving", &AttackSpin::isMoving)
            .Field("spinSpeed", &AttackSpin::spinSpeed);
    }

private:
    static constexpr float chaseSeconds = 0.1f;

    Routine R_Attack() override {
        // A moving spin must skip this, because it would stop the agent.
        if (!*isMoving) StopAndFace();
        co_await R_WindUp();
        enemy->ShowLocalFX(0);
        SetStriking(true);
        StartRoutine("R_Chase", R_Chase());
        animator->speed = *spinSpeed;
        co_await Seconds(*counterDuration);
        SetStriking(false);
        enemy->HideLocalFX(0);
        co_await Seconds(recoverySeconds);
        animator->speed = 1;
        // The chase ends only after the recovery: with a counterDuration of 0.3 a moving enemy
        // follows for about 1.3 seconds.
        if (*isMoving) StopRoutine("R_Chase");
    }

    Routine R_Chase() {
        while (agent) {
            // The point is one stride from where the agent is now, so it goes stale as either side
            // moves and is worked out afresh.
            agent->SetDestination(Movements::GetTargetDirectionPos(*enemy->node, *target, true));
            co_await Seconds(chaseSeconds);
        }
    }

    Param<bool> isMoving;
    Param<float> spinSpeed = 1.0f;
};
REGISTER_CLASS(AttackSpin);

}  // namespace
