/*
 * Winds up with a local effect showing, then pushes the body once along its facing and keeps both
 * attack flags up for counterDuration. The enemy turns to the target only at the start, so the
 * dash does not follow a target that moves during the wind-up.
 */
#include "engine/animation/Animator.h"
#include "game/ai/actions/AttackAction.h"

namespace {

// Throws itself straight ahead. The hits come from the events of its clip.
class AttackRush : public AttackAction {
public:
    static void Describe(Schema<AttackRush>& schema) {
        schema.Extends<AttackAction>()
            .Field("readySpeed", &AttackRush::readySpeed)
            .Field("rushSpeed", &AttackRush::rushSpeed)
            .Field("space", &AttackRush::space)
            .Field("forceMode", &AttackRush::forceMode);
    }

private:
    static constexpr float dashSeconds = 0.3f;

    Routine R_Attack() override {
        StopAndFace();
        enemy->ShowLocalFX(0);
        // This pace holds through the wind-up, the dash and the recovery, until the end of the
        // routine sets it back to 1.
        animator->speed = *readySpeed;
        co_await R_WindUp();
        SetStriking(true);
        enemy->ToggleKinematic(false, dashSeconds, false);
        const Vec3 ahead = enemy->node->Forward();
        // Space::Self keeps any slope in the facing; otherwise the push is levelled.
        enemy->rb->Push((space == Space::Self ? ahead : Level(ahead)) * *rushSpeed, forceMode);
        co_await Seconds(*counterDuration);
        SetStriking(false);
        enemy->HideLocalFX(0);
        co_await Seconds(recoverySeconds);
        animator->speed = 1;
    }

    Param<float> readySpeed = 1.0f;
    Param<float> rushSpeed;
    Space space = Space::World;
    PushMode forceMode = PushMode::Speed;
};
REGISTER_CLASS(AttackRush);

}  // namespace
