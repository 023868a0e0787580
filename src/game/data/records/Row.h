#pragma once

#include <string>

#include "base/Format.h"
#include "base/OrderedMap.h"

// A row of a table or of a chart: the text of each column, by name.
using Row = OrderedMap<std::string, std::string>;

// A column that holds a whole number. A missing column, or one that holds no number, throws.
inline int NumberIn(const Row& row, const std::string& column) {
    return ToInt(row.At(column));
}
