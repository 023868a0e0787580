/*
 * Starts the timer's calls each time it is shown, an immediate one if asked and a delayed or
 * repeating one; hiding cancels them, so waits begin anew.
 */
#include "game/run/Timer.h"

REGISTER_CLASS(Timer);

void Timer::Describe(Schema<Timer>& schema) {
    schema.Field("RunEvery", &Timer::RunEvery)
        .Field("RunOnAwake", &Timer::RunOnAwake)
        .Field("Loop", &Timer::isLooping)
        .Field("OnTimerEnd", &Timer::OnTimerEnd);
}

void Timer::OnShow() {
    const auto execute = [this] { Execute(); };
    if (RunOnAwake) CallLater("Execute", 0, execute);
    if (isLooping)
        CallRepeating("Execute", RunEvery, RunEvery, execute);
    else
        CallLater("Execute", RunEvery, execute);
}
