// Numbers to text and back, the same in every locale. Use fmt::format for anything longer.
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/List.h"

std::string ToText(std::integral auto value) {
    return fmt::to_string(value);
}
// At most 7 significant digits and no trailing zeros: 30, 1.5.
std::string ToText(float value);
std::string ToText(double value);
// With thousands separators: 1,234,567.
std::string ToGroupedText(std::int64_t value);

// Empty unless the whole text, blanks around it aside, is such a number.
std::optional<int> TryInt(std::string_view text);
std::optional<double> TryNumber(std::string_view text);
// These throw std::invalid_argument instead.
int ToInt(std::string_view text);
float ToFloat(std::string_view text);

std::string_view Trimmed(std::string_view text);
// Keeps empty pieces; an empty text has none.
List<std::string> Split(std::string_view text, char separator);
// The pieces between blanks.
List<std::string> Words(std::string_view text);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string Replaced(std::string text, std::string_view from, std::string_view to);
// The number of characters in UTF-8 text.
int CharacterCount(std::string_view text);
// Where the character after the one that begins at `at` begins, or the end.
std::size_t AfterCharacter(std::string_view text, std::size_t at);
