/*
 * Warns of a round area, winds up, then repeats one cone-shaped blow at fixed intervals before it
 * recovers. The blows go through the enemy's OnMeleeHitFSM, which does nothing unless
 * "isAttacking" is set, so the flag must go up before the first blow and come down after the last.
 */
#include "game/ai/actions/AttackAction.h"

namespace {

// Breathes a cone of flame that hits again and again.
class AttackFlame : public AttackAction {
public:
    static void Describe(Schema<AttackFlame>& schema) {
        schema.Extends<AttackAction>()
            .Field("flameNumber", &AttackFlame::flameNumber)
            .Field("flameRange", &AttackFlame::flameRange)
            .Field("flameAngle", &AttackFlame::flameAngle)
            .Field("flameDuration", &AttackFlame::flameDuration)
            .Field("flameInterval", &AttackFlame::flameInterval);
    }

private:
    static constexpr float braceSeconds = 0.3f;

    Routine R_Attack() override {
        StopAndFace();
        Warn({ScopeData::Round(enemy->Position(), *flameRange, *readyTime)});
        co_await R_WindUp();
        SetAttacking(*enemy->fsm, true);
        enemy->ToggleKinematic(false, braceSeconds, false);
        for (int flame = 0; flame < *flameNumber; ++flame) enemy->ShowLocalFX(flame);
        // The blow takes its reach from hitData, so the flame's range replaces the radius until
        // the base class restores it on leaving.
        enemy->hitData.impactRadius = *flameRange;
        // The first blow falls at once: a duration of 3 with an interval of 1 gives blows at 0, 1
        // and 2 seconds, and a duration of 2.5 gives the same three.
        for (float burnt = 0; burnt < *flameDuration; burnt += *flameInterval) {
            enemy->OnMeleeHitFSM(false, *flameAngle);
            co_await Seconds(*flameInterval);
        }
        SetAttacking(*enemy->fsm, false);
        enemy->HideLocalFX(0);
        co_await Seconds(recoverySeconds);
    }

    Param<int> flameNumber = 1;
    Param<float> flameRange, flameAngle, flameDuration;
    Param<float> flameInterval = 1.0f;
};
REGISTER_CLASS(AttackFlame);

}  // namespace
