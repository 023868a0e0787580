/*
 * Converts between calendar fields, text and one signed count of milliseconds from 1970. The field
 * getters floor that count to a day and read the calendar from the result. Parse checks the text
 * first, then goes through the field constructor and FromUnixMilliseconds.
 */
#include "base/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "base/Format.h"

namespace chrono = std::chrono;

namespace {

// Floors instead of truncating, so times before 1970 land on the right day: -1 belongs to
// 1969-12-31.
chrono::sys_days DayOf(std::int64_t milliseconds) {
    return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(milliseconds)));
}

std::int64_t MillisecondsOf(chrono::sys_days day) {
    return chrono::milliseconds(day.time_since_epoch()).count();
}

}  // namespace

// Nothing is checked here: an hour of 24 simply carries into the next day. The 60LL makes the sum
// 64 bits wide before it is multiplied up.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : milliseconds(MillisecondsOf(chrono::year(year) / month / day) + ((hour * 60LL + minute) * 60 + second) * 1000) {}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    DateTime time;
    time.milliseconds = milliseconds;
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view Longest = "0000-00-00 00:00:00.000";
    // The Z is dropped without any conversion, as the class knows no zone.
    if (text.ends_with('Z')) text.remove_suffix(1);
    // The lengths of a date, a date with seconds and one with milliseconds. No text can then
    // outrun Longest in the loop below.
    if (text.size() != 10 && text.size() != 19 && text.size() != Longest.size()) return std::nullopt;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Each digit becomes 0 and a T becomes a blank, so "2020-03-16T04:00:00" compares as
        // "0000-00-00 00:00:00".
        const char shape = text[at] >= '0' && text[at] <= '9' ? '0' : text[at] == 'T' ? ' ' : text[at];
        if (shape != Longest[at]) return std::nullopt;
    }
    // Fields past the end read as 0. The shape check has left only digits at these places, so
    // ToInt does not throw.
    const auto number = [&](std::size_t at, std::size_t digits) {
        return at < text.size() ? ToInt(text.substr(at, digits)) : 0;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (!(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return FromUnixMilliseconds(DateTime(year, month, day, hour, minute, second).milliseconds + number(20, 3));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(milliseconds)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(milliseconds)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(milliseconds)).day()));
}

Weekday DateTime::DayOfWeek() const {
    // Both encodings count from Sunday as 0.
    return static_cast<Weekday>(chrono::weekday(DayOf(milliseconds)).c_encoding());
}

DateTime DateTime::Date() const {
    return FromUnixMilliseconds(MillisecondsOf(DayOf(milliseconds)));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromUnixMilliseconds(milliseconds + std::llround(seconds * 1000));
}

std::string DateTime::ToText() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::string DateTime::ToIso() const {
    // Date() is never later than the time itself, so the remainder is not negative: -1 gives 999.
    return fmt::format("{}.{:03}Z", Replaced(ToText(), " ", "T"), (milliseconds - Date().milliseconds) % 1000);
}
