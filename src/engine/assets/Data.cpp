/*
 * Turns an asset value into the kind its reader asks for, or throws an AssetError that carries the
 * place where the value was written. The As methods convert, so that an XML text and a typed JSON
 * value can be read alike, while Items and Members insist on the exact kind. Mismatches go through
 * Expected, which words the message, to Fail, which throws it with the value's own place.
 */
#include "engine/assets/Data.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <set>

#include "base/Format.h"

// The file names sit in a static set whose elements never move, so the pointer stays good after
// the caller's string is gone and a Where is cheap to copy. The lock is needed because every
// caller shares that set.
Where Where::StartOf(const std::string& file) {
    static std::mutex mutex;
    static std::set<std::string> names;
    const std::scoped_lock lock(mutex);
    return {&*names.insert(file).first, 1};
}

std::string Where::ToText() const {
    return file ? fmt::format("{}:{}", *file, line) : "(code)";
}

AssetError::AssetError(Where where, const std::string& message)
    : std::runtime_error(where.file ? where.ToText() + ": " + message : message) {}

bool Data::AsBool() const {
    if (IsBool()) return number != 0;
    if (IsText() && (text == "true" || text == "false")) return text == "true";
    Expected("true or false");
}

int Data::AsInt() const {
    const double value = AsNumber();
    // Refuses 2.5, infinity and NaN as well as anything beyond the int range, which the cast below
    // could not convert.
    if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max()) Expected("a whole number");
    return static_cast<int>(value);
}

double Data::AsNumber() const {
    if (IsNumber()) return number;
    if (const auto value = TryNumber(text)) return *value;
    Expected("a number");
}

std::string Data::AsText() const {
    if (IsText()) return text;
    if (IsNumber()) return ToText(number);
    if (IsBool()) return number != 0 ? "true" : "false";
    Expected("a text");
}

// Nothing gives an empty list. The words of a text each take the text's place, so a bad word is
// still reported at its line.
List<Data> Data::AsList() const {
    if (IsList() || IsNull()) return items;
    if (!IsText()) return {*this};
    List<Data> words;
    for (std::string& word : Words(text)) words.push_back(Data(std::move(word)).At(where));
    return words;
}

const List<Data>& Data::Items() const {
    if (!IsList()) Expected("a list");
    return items;
}

const List<Data::Member>& Data::Members() const {
    if (!IsMap()) Expected("an object");
    return members;
}

// Searches in order. The pointer leads into the members, so it holds only until they are changed.
const Data* Data::Find(std::string_view key) const {
    for (const Member& member : members)
        if (member.key == key) return &member.value;
    return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
    if (const Data* value = Find(key)) return *value;
    Fail(fmt::format("expected \"{}\" here", key));
}

// An existing key keeps its position and gets the new value. The const_cast is sound because this
// method is not const itself.
void Data::Set(const std::string& key, Data value) {
    if (const Data* existing = Find(key))
        *const_cast<Data*>(existing) = std::move(value);
    else
        members.push_back({key, std::move(value)});
}

void Data::Remove(std::string_view key) {
    std::erase_if(members, [&](const Member& member) { return member.key == key; });
}

Data Data::At(Where place) && {
    where = place;
    return std::move(*this);
}

void Data::Fail(const std::string& message) const {
    throw AssetError(where, message);
}

// AsText cannot come back here: the three kinds that it refuses are named before it is reached.
void Data::Expected(std::string_view what) const {
    const std::string found = IsNull() ? "nothing" : IsList() ? "a list" : IsMap() ? "an object" : '"' + AsText() + '"';
    Fail(fmt::format("expected {}, found {}", what, found));
}
