/*
 * Turns numbers into text and back, and cuts, joins and counts text. Number parsing runs through
 * the one Parse template: TryInt and TryNumber pass its empty result on, while ToInt and ToFloat
 * turn it into an exception.
 */
#include "base/Format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

constexpr std::string_view Blanks = " \t\r\n";

// The bytes after the first of a character of UTF-8.
bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure: "12px" yields 12 but ends at the p. A number too large for
    // the type sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(float value) {
    // Negative zero also equals 0 and would otherwise print as "-0".
    return fmt::format("{:.7g}", value == 0 ? 0.0f : value);
}

std::string ToText(double value) {
    return fmt::format("{:.15g}", value == 0 ? 0.0 : value);
}

std::string ToGroupedText(std::int64_t value) {
    return fmt::format("{}{}", value < 0 ? "-" : "", fmt::group_digits(static_cast<std::uint64_t>(std::abs(value))));
}

std::optional<int> TryInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> TryNumber(std::string_view text) {
    const auto number = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int ToInt(std::string_view text) {
    if (const auto value = TryInt(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
}

float ToFloat(std::string_view text) {
    if (const auto value = TryNumber(text)) return static_cast<float>(*value);
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

List<std::string> Split(std::string_view text, char separator) {
    List<std::string> pieces;
    // start may equal the size, so a closing separator yields a last empty piece: "a," gives "a"
    // and "". After the last piece start is size + 1, which ends the loop.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

List<std::string> Words(std::string_view text) {
    List<std::string> words;
    // The length of the word just added tells how much text to skip.
    for (text = Trimmed(text); !text.empty(); text = Trimmed(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(Blanks)));
    return words;
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends. An empty
    // `from` would match everywhere, hence the check.
    for (auto at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

int CharacterCount(std::string_view text) {
    // Each character has exactly one byte that is no continuation, so counting those counts
    // characters.
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

std::size_t AfterCharacter(std::string_view text, std::size_t at) {
    // Moves at least one byte, so a caller's loop gets on even from the middle of a character.
    do ++at;
    while (at < text.size() && IsContinuation(text[at]));
    return at;
}
