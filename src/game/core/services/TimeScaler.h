#pragma once

#include "engine/scene/Component.h"

// Owns the time scale and the length of a step: slow motion for hits, standstill for menus.
class TimeScaler : public Component {
public:
    static constexpr float NormalStep = 0.02f;
    // The time scale of the slow motion that marks a counter, a skill or the end of a fight.
    static constexpr float SlowScale = 0.1f;

    static Ref<TimeScaler> Instance() { return InstanceOf<TimeScaler>(); }

    // Durations are real seconds. A short request yields to one that runs and to the special-effects setting; one of
    // 0.6 s or more replaces what runs.
    void Slow(float duration, float scale);
    void Freeze(float duration);

    void PauseTime();
    void ResumeTime();

    bool isPause = false;
    bool isSlow = false;
    bool isFreeze = false;

private:
    void OnDestroy() override;
    bool AcceptsShortRequest() const;
    Routine R_Slow(float duration, float scale);
    Routine R_Freeze(float duration);
};
