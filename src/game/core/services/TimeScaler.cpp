#include "game/core/services/TimeScaler.h"

#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(TimeScaler);

namespace {

constexpr float LongRequest = 0.6f;

void RunAt(float scale) {
    Time::SetScale(scale);
    Time::SetStep(TimeScaler::NormalStep * scale);  // keeps 50 steps to the real second
}

}  // namespace

void TimeScaler::Slow(float duration, float scale) {
    if (duration >= LongRequest || AcceptsShortRequest()) RestartRoutine("R_Slow", R_Slow(duration, scale));
}

void TimeScaler::Freeze(float duration) {
    if (AcceptsShortRequest()) StartRoutine(R_Freeze(duration));
}

void TimeScaler::PauseTime() {
    isPause = true;
    Time::SetScale(0);
}

void TimeScaler::ResumeTime() {
    isPause = isSlow = isFreeze = false;
    RunAt(1);
}

// The next scene must not inherit a slow motion that nobody is left to end.
void TimeScaler::OnDestroy() {
    ResumeTime();
}

bool TimeScaler::AcceptsShortRequest() const {
    return !isSlow && !isFreeze && SDB::dbHelper->GetSpecialEffect();
}

// Behind a pause the world stays still: the slow motion only takes its time, and the resume brings normal speed.
Routine TimeScaler::R_Slow(float duration, float scale) {
    isSlow = true;
    if (!isPause) RunAt(scale);
    co_await RealSeconds(duration);
    if (isPause) co_return;
    RunAt(1);
    isSlow = false;
}

Routine TimeScaler::R_Freeze(float duration) {
    isFreeze = true;
    Time::SetScale(0);
    co_await RealSeconds(duration);
    if (isPause) co_return;
    Time::SetScale(1);
    isFreeze = false;
}
