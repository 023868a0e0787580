/*
 * Stores a moment as a single count of milliseconds, from which calendar fields are worked out on
 * demand. Comparing and subtracting therefore need no calendar.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The order matters: DayOfWeek casts a number to this type, with Sunday as 0.
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day to the millisecond, in no zone of its own. The default is the minimum date, 0001-01-01.
class DateTime {
public:
    static constexpr int SecondsPerMinute = 60;
    static constexpr int SecondsPerHour = 60 * SecondsPerMinute;
    static constexpr int SecondsPerDay = 24 * SecondsPerHour;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // Reads "2020-03-16", "2020-03-16 04:00:00" and "2020-03-16T04:00:00.000Z".
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t UnixMilliseconds() const { return milliseconds; }
    int Year() const;
    int Month() const;
    int Day() const;
    // At 04:30:15 SecondOfDay is 16215: 16215 / 3600 is hour 4, 16215 / 60 % 60 is minute 30, and
    // 16215 % 60 is second 15.
    int Hour() const { return SecondOfDay() / SecondsPerHour; }
    int Minute() const { return SecondOfDay() / 60 % 60; }
    int Second() const { return SecondOfDay() % 60; }
    Weekday DayOfWeek() const;
    // Midnight at the start of the same day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * SecondsPerHour); }
    // A day is a fixed 86400 seconds; 0.5 adds twelve hours.
    DateTime AddDays(double days) const { return AddSeconds(days * SecondsPerDay); }
    // Negative when the other time is in fact the later one.
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(milliseconds - earlier.milliseconds) / 1000;
    }

    std::string ToText() const;  // 2020-03-16 04:00:00
    std::string ToIso() const;   // 2020-03-16T04:00:00.000Z

    auto operator<=>(const DateTime&) const = default;

private:
    // From 0 to 86399, also before 1970, because Date() rounds down; the cast drops the
    // milliseconds.
    int SecondOfDay() const { return static_cast<int>(SecondsSince(Date())); }

    std::int64_t milliseconds = -62'135'596'800'000;
};
