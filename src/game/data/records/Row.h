#pragma once

#include <string>

#include "base/OrderedMap.h"

// A row of a table or of a chart: the text of each column, by name.
using Row = OrderedMap<std::string, std::string>;
