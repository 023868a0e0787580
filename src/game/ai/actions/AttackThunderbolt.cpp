/*
 * Flashes, picks and marks its places, waits out chargingTime and then strikes them one after
 * another without a pause. Each strike borrows the enemy's own melee blow by moving its impact
 * point, and the base class puts the hit data back on leaving. Only the graph's flags are used, so
 * CleanUp clears just those and the warning.
 */
#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/graph/Graph.h"
#include "game/ai/actions/AttackAction.h"

namespace {

// Marks places around the target, and after a while strikes them all from above.
class AttackThunderbolt : public AttackAction {
public:
    static void Describe(Schema<AttackThunderbolt>& schema) {
        schema.Extends<AttackAction>()
            .Field("numThunderbolts", &AttackThunderbolt::numThunderbolts)
            .Field("chargingTime", &AttackThunderbolt::chargingTime)
            .Field("jitterring", &AttackThunderbolt::jitterring);
    }

private:
    Routine R_Attack() override {
        StopAndFace();
        co_await R_Flash();
        // OnMeleeHitFSM ignores the strikes below unless this is set.
        enemy->fsm->Variable<bool>("isAttacking") = true;
        enemy->anim->SetTrigger("Attack");
        // The places are fixed before the wait, so the strikes fall where the warnings were shown
        // and a target can walk out of them.
        const List<ScopeData> bolts = PickBolts();
        Warn(bolts);
        co_await Seconds(*chargingTime);
        for (const ScopeData& bolt : bolts) {
            // Once the state has been left, the hit data has been restored, and another round
            // would overwrite it again.
            if (!IsActive()) co_return;  // a counter has cut it short
            enemy->hitData.impactPos = bolt.pos;
            // The impact point is already in the world, hence true; AllAround makes the direction
            // from the enemy irrelevant.
            enemy->OnMeleeHitFSM(true, AiEnemy::AllAround);
            enemy->ShowMeleeFX(groundEffect, bolt.pos);
        }
        ClearGraphFlags();
    }

    List<ScopeData> PickBolts() const {
        List<ScopeData> bolts;
        while (bolts.Count() < *numThunderbolts) {
            const Vec2 scatter = Random::InCircle() * *jitterring;
            const Vec3 place = target->Position() + Vec3(scatter.x, 0, scatter.y);
            bolts.push_back(ScopeData::Round(place, enemy->hitData.impactRadius, *chargingTime));
        }
        return bolts;
    }

    void CleanUp() override {
        ClearGraphFlags();
        WithdrawWarning();
    }

    Param<int> numThunderbolts;
    Param<float> chargingTime, jitterring;
};
REGISTER_CLASS(AttackThunderbolt);

}  // namespace
