/*
 * Tells the time from the system, or from a time and zone set by hand, which one mutex guards for
 * all threads.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace {

std::mutex mutex;
std::optional<DateTime> setTime;
double secondsSinceSet = 0;
std::optional<int> setZone;

}  // namespace

DateTime Clock::UtcNow() {
    const std::scoped_lock lock(mutex);
    if (setTime) return setTime->AddSeconds(secondsSinceSet);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

DateTime Clock::ToLocal(DateTime utc) {
    const std::scoped_lock lock(mutex);
    // For example, 540 minutes add 32400 seconds, nine hours.
    if (setZone) return utc.AddSeconds(*setZone * 60);
    const std::time_t seconds = utc.UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Clock::Set(std::optional<DateTime> utc) {
    const std::scoped_lock lock(mutex);
    setTime = utc;
    // Otherwise earlier advances would be added to the new time.
    secondsSinceSet = 0;
}

void Clock::Advance(double seconds) {
    const std::scoped_lock lock(mutex);
    // Without a set time this sum is not read, and the next Set clears it.
    secondsSinceSet += seconds;
}

void Clock::SetZone(std::optional<int> minutes) {
    const std::scoped_lock lock(mutex);
    setZone = minutes;
}
