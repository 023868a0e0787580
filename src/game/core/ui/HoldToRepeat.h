#pragma once

#include <functional>

#include "engine/time/Routine.h"

// What a held button does: it acts at once, and then ever faster until the action answers false. Start it on the press
// and stop it on the release.
inline Routine R_HoldToRepeat(std::function<bool()> act) {
    constexpr float FirstWait = 0.5f, Quickening = 0.1f, ShortestWait = 0.01f;
    for (float wait = FirstWait; act();) {
        wait = wait > Quickening ? wait - Quickening : ShortestWait;
        co_await Seconds(wait);
    }
}
