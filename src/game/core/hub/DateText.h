// Dates as the player's rows hold them: "02/14/2020 00:00:00", month first.
#pragma once

#include "base/DateTime.h"

// What a date column holds while it has no date.
inline const std::string NoDate = "-1";

std::string ToDateText(DateTime date);
// The minimum date for any other text.
DateTime FromDateText(const std::string& text);
