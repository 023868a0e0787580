// How the screens word a level, an amount, a count out of a total, a range, a page and a time, the same in every
// language.
#pragma once

#include "base/DateTime.h"
#include "base/Format.h"

inline std::string LevelLabel(int level) {
    return fmt::format("LV. {}", level);
}

inline std::string AmountLabel(int amount) {
    return fmt::format("X {}", amount);
}

// A thing and how many of it.
inline std::string CountedLabel(const std::string& name, int amount) {
    return fmt::format("{} X {}", name, amount);
}

// So many of so many: held of needed, done of asked, or a wave of a stage's waves.
inline std::string OutOfLabel(int count, int total) {
    return fmt::format("{} / {}", count, total);
}

// One number, or the lowest and the highest of a range.
inline std::string RangeLabel(int lowest, int highest) {
    return lowest == highest ? ToText(lowest) : fmt::format("{} ~ {}", lowest, highest);
}

inline std::string PageLabel(int page, int pages) {
    return fmt::format("[ {} / {} ]", page, pages);
}

// The minutes go on past 59.
inline std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02} : {:02}", seconds / DateTime::SecondsPerMinute, seconds % DateTime::SecondsPerMinute);
}

inline std::string HoursMinutesAndSeconds(int seconds) {
    return fmt::format("{:02} : {}", seconds / DateTime::SecondsPerHour,
                       MinutesAndSeconds(seconds % DateTime::SecondsPerHour));
}

// A started minute counts whole.
inline int StartedMinutes(int seconds) {
    return (seconds + DateTime::SecondsPerMinute - 1) / DateTime::SecondsPerMinute;
}
