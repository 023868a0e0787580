#pragma once

#include "engine/scene/Component.h"

// Fires an event after a time, once or again and again, while it is shown.
class Timer : public Component {
public:
    static void Describe(Schema<Timer>& schema);

    void Execute() { OnTimerEnd.Fire(); }

private:
    void OnShow() override;
    void OnHide() override { CancelAllCalls(); }

    float RunEvery = 1;
    bool RunOnAwake = false;
    bool isLooping = false;
    Event OnTimerEnd;
};
