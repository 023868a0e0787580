/*
 * Builds the exception for a bad List index, outside the template.
 */
#include "base/List.h"

#include <fmt/format.h>

#include <stdexcept>

void ThrowBadIndex(std::ptrdiff_t index, std::size_t count) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}
