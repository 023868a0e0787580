/*
 * Puts a stat modifier on a fighter and empties a ring while it lasts. When the count runs out,
 * the routine asks the parent strip to stop it by stat and key, the same pair StopCount uses to
 * take the modifier off.
 */
#include "game/run/ui/Entity_Status.h"

#include "engine/ui/Image.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/run/ui/UIStatus.h"

REGISTER_CLASS(Entity_Status);

void Entity_Status::Describe(Schema<Entity_Status>& schema) {
    schema.Field("img_icon", &Entity_Status::img_icon).Field("img_Duration", &Entity_Status::img_Duration);
}

void Entity_Status::CountDuration(Ref<LivingEntity> fighter, const Picture& icon, Modifier value, float seconds) {
    LE = fighter;
    modifier = std::move(value);
    img_icon->SetPicture(icon);
    LE->SC->AddDicMulti(modifier.stat, modifier.group, modifier.key, modifier.fValue);
    // Must precede the routine, which reads both values. With zero seconds its loop is skipped, so
    // nothing is divided by zero.
    ChangeDuration(seconds);
    RestartRoutine("R_CountDuration", R_CountDuration());
}

Routine Entity_Status::R_CountDuration() {
    // The count is read anew each step, so ChangeDuration can refill a running ring without adding
    // the modifier again.
    while (count > 0) {
        img_Duration->SetFill(count / duration);
        co_await NextStep();
        count -= Time::Step();
    }
    node->GetInParents<UIStatus>()->StopCount(modifier.stat, modifier.key);
}

void Entity_Status::StopCount() {
    LE->SC->RemoveDicMulti(modifier.stat, modifier.key);
    ClearCount();
}
