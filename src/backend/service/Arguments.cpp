/*
 * Turns the JSON of a request into checked C++ values. The readers fetch their value through
 * Member, test its JSON type before they convert it, and then check its range, length or
 * characters; CheckText and CheckName offer the same checks for text from elsewhere. Every
 * complaint ends in Refuse, which throws a bad-request refusal that names the argument. An
 * Arguments holds only a reference to its JSON, so the request must outlive it, along with
 * whatever Columns and List return.
 */
#include "backend/service/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "backend/service/Refusal.h"
#include "backend/service/Unicode.h"
#include "base/Format.h"

namespace backend {
namespace {

constexpr std::size_t maxNameLength = 96;
constexpr std::size_t maxColumnCount = 2048;
// Counted in characters, and only for columns tagged "S"; numbers are bounded by the range of
// int64 instead.
constexpr std::size_t maxColumnLength = 8192;

// Never returns, and the callers rely on that: Member, for one, dereferences its iterator right
// after the check. The two parts make one sentence, such as "count must be a whole number from 1
// to 100".
[[noreturn]] void Refuse(std::string_view what, std::string_view complaint) {
    throw Refusal::BadRequest(fmt::format("{} {}", what, complaint));
}

// Pure ASCII passes without a copy. For the rest the JSON library does the work: dump() throws a
// type_error on malformed UTF-8, and otherwise returns at least the two quotes, so the result is
// true.
bool IsUtf8(std::string_view text) {
    if (std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; })) return true;
    try {
        return !Json(text).dump().empty();
    } catch (const Json::type_error&) {
        return false;
    }
}

// from_chars takes no leading blank or plus sign and reports overflow as an error. Comparing `end`
// refuses leftovers: "-12" passes, while "12a", "1.5" and an empty text do not.
bool IsInteger(const std::string& text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// Compared as integers: as a double, 2^63 passes for the largest int64, and then wraps around.
bool IsWithin(const Json& number, std::int64_t min, std::int64_t max) {
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The library holds large positive numbers as unsigned. 9223372036854775808 would turn
    // negative in the conversion below, so it is refused first. A number written as 1.0 is a float
    // and is refused as well.
    if (!number.is_number_integer() || (number.is_number_unsigned() && number.get<std::uint64_t>() > largest))
        return false;
    const auto value = number.get<std::int64_t>();
    return value >= min && value <= max;
}

// A column is an object with one key, the tag, and its value is a string even for numbers: {"N":
// "12"} passes, {"N": 12} does not. The size is tested before front(), which must not be called on
// an empty object.
void CheckColumn(const Json& column) {
    if (!column.is_object() || column.size() != 1 || !column.front().is_string()) Refuse("A column", "is not tagged");
    const std::string& tag = column.begin().key();
    const auto& value = column.front().get_ref<const std::string&>();
    if (tag == "S")
        CheckText("A column", value, 0, maxColumnLength);
    else if (tag != "N" || !IsInteger(value))
        Refuse("A column", "is neither text nor a whole number");
}

}  // namespace

void CheckText(std::string_view what, std::string_view text, std::size_t minLength, std::size_t maxLength) {
    // Tabs count as control characters; \n and \r do not. The parameter is unsigned because the
    // bytes of non-ASCII characters could otherwise be negative and pass for values below the
    // blank.
    const auto isControl = [](unsigned char c) { return (c < ' ' && c != '\n' && c != '\r') || c == 0x7f; };
    const auto length = static_cast<std::size_t>(CharacterCount(text));
    if (length < minLength || length > maxLength)
        Refuse(what, fmt::format("must have {} to {} characters", minLength, maxLength));
    if (!IsUtf8(text) || std::ranges::any_of(text, isControl)) Refuse(what, "is not plain UTF-8 text");
}

// Only ASCII passes, so the size in bytes is also the number of characters.
void CheckName(std::string_view what, std::string_view text) {
    const auto isAllowed = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ':';
    };
    if (text.empty() || text.size() > maxNameLength || !std::ranges::all_of(text, isAllowed))
        Refuse(what, "must be made of letters, digits and _ - . :");
}

// find() gives end() on anything but an object, so arguments that are null or a list are refused
// as missing instead of failing in another way.
const Json& Arguments::Member(const char* name) const {
    const auto found = json.find(name);
    if (found == json.end()) Refuse(name, "is missing");
    return *found;
}

std::string Arguments::Text(const char* name, std::size_t minLength, std::size_t maxLength) const {
    const Json& member = Member(name);
    if (!member.is_string()) Refuse(name, "must be text");
    CheckText(name, member.get_ref<const std::string&>(), minLength, maxLength);
    return member;
}

// Text comes first, so that the search for layout controls sees only valid UTF-8.
std::string Arguments::Line(const char* name, std::size_t minLength, std::size_t maxLength) const {
    std::string text = Text(name, minLength, maxLength);
    if (Unicode::HasLayoutControls(text)) Refuse(name, "must be one line without layout controls");
    return text;
}

std::string Arguments::Name(const char* name) const {
    std::string text = Text(name, 1, maxNameLength);
    CheckName(name, text);
    return text;
}

std::int64_t Arguments::Number(const char* name, std::int64_t min, std::int64_t max) const {
    const Json& member = Member(name);
    if (!IsWithin(member, min, max)) Refuse(name, fmt::format("must be a whole number from {} to {}", min, max));
    return member.get<std::int64_t>();
}

// Only a missing key means false: an explicit null, 0 or "true" is refused.
bool Arguments::Flag(const char* name) const {
    if (!Has(name)) return false;
    const Json& member = Member(name);
    if (!member.is_boolean()) Refuse(name, "must be true or false");
    return member;
}

// Checks every column before it hands out the request's own JSON, without a copy. An empty object
// passes.
const Json& Arguments::Columns(const char* name) const {
    const Json& columns = Member(name);
    if (!columns.is_object() || columns.size() > maxColumnCount) Refuse(name, "must be an object of columns");
    for (const auto& [columnName, column] : columns.items()) {
        CheckName("A column's name", columnName);
        CheckColumn(column);
    }
    return columns;
}

// The entries refer to elements of the request's list. Their type is not checked here: an entry
// that is no object is refused once a value is read from it.
std::vector<Arguments> Arguments::List(const char* name, std::size_t maxSize) const {
    const Json& list = Member(name);
    if (!list.is_array() || list.empty() || list.size() > maxSize)
        Refuse(name, fmt::format("must be a list of 1 to {} entries", maxSize));
    std::vector<Arguments> entries;
    for (const Json& entry : list) entries.emplace_back(entry);
    return entries;
}

}  // namespace backend
