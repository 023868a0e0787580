// The calendar clock and the time zone, for any thread. They are the machine's own until a test or a script sets them.
#pragma once

#include <optional>

#include "base/DateTime.h"

namespace Clock {

DateTime UtcNow();
DateTime ToLocal(DateTime utc);
inline DateTime LocalNow() {
    return ToLocal(UtcNow());
}

// From here on the clock moves only by Advance; no value gives the machine's clock back.
void Set(std::optional<DateTime> utc);
// Moves a clock that was set, and does nothing to the machine's.
void Advance(double seconds);
// Minutes east of UTC; no value gives the machine's zone back.
void SetZone(std::optional<int> minutes);

}  // namespace Clock
