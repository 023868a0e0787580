/*
 * Finds an enum's value by folding the wanted name and comparing it with each folded member name
 * in turn.
 */
#include "base/EnumNames.h"

#include <cctype>
#include <string>

namespace {

std::string Folded(std::string_view name) {
    std::string folded;
    // Unsigned, because tolower is undefined for negative values.
    for (const unsigned char letter : name)
        if (letter != '-' && letter != '_') folded += static_cast<char>(std::tolower(letter));
    return folded;
}

}  // namespace

std::optional<int> EnumDetail::ValueOf(std::span<const std::string_view> names, std::string_view name) {
    const std::string wanted = Folded(name);
    // Empty names mark values without a member; unskipped, "-" would match one.
    for (std::size_t index = 0; index < names.size(); ++index)
        if (!names[index].empty() && Folded(names[index]) == wanted) return First + static_cast<int>(index);
    return std::nullopt;
}
