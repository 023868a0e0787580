#include "engine/animation/Animator.h"
#include "game/ai/actions/AttackAction.h"

namespace {

// Jumps to just short of where the target stood. The clips give the jump its height, and the landing its hit.
class AttackLeap : public AttackAction {
public:
    static void Describe(Schema<AttackLeap>& schema) {
        schema.Extends<AttackAction>()
            .Field("floatTime", &AttackLeap::floatTime)
            .Field("leapTime", &AttackLeap::leapTime);
    }

private:
    Routine R_Attack() override {
        StopAndFace();
        const Vec3 start = enemy->Position();
        const Vec3 end = target->Position() - Normalized(target->Position() - start);
        Warn({ScopeData::Round(end, enemy->hitData.impactRadius, *readyTime + *floatTime)});
        co_await R_WindUp();
        SetStriking(true);
        enemy->anim->SetTrigger("Jump");
        co_await R_Fly(start, end, *floatTime - *leapTime);
        enemy->anim->SetTrigger("Attack");
        co_await Seconds(*leapTime);
        enemy->ShowMeleeFX(groundEffect, end);
        co_await Seconds(*counterDuration);
        SetStriking(false);
        co_await Seconds(recoverySeconds);
    }

    Routine R_Fly(Vec3 start, Vec3 end, float seconds) {
        for (float flown = 0; flown < seconds; co_await EndOfFrame()) {
            flown += Time::Delta();
            enemy->node->SetPosition(Lerp(start, end, glm::smoothstep(0.0f, seconds, flown)));
        }
    }

    void CleanUp() override {
        SetStriking(false);
        WithdrawWarning();
    }

    Param<float> floatTime;  // from take-off to landing
    Param<float> leapTime;   // the last part of that: the drop
};
REGISTER_CLASS(AttackLeap);

}  // namespace
