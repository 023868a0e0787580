/*
 * Converts dates to and from the fixed month-first text of the player's rows.
 */
#include "game/core/hub/DateText.h"

#include <fmt/format.h>

#include <cstdio>

std::string ToDateText(DateTime date) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(), date.Hour(),
                       date.Minute(), date.Second());
}

DateTime FromDateText(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // All six numbers must be read. "-1" yields only one, so it gives the default date.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &month, &day, &year, &hour, &minute, &second) != 6)
        return {};
    return {year, month, day, hour, minute, second};
}
