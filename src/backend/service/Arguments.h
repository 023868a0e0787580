#pragma once

#include <string_view>
#include <vector>

#include "backend/Protocol.h"

namespace backend {

// Reads a request's arguments, none of which can be trusted: whatever is missing, of another type, too long or not
// UTF-8 throws a Refusal.
class Arguments {
public:
    explicit Arguments(const Json& json) : json(json) {}

    bool Has(const char* name) const { return json.is_object() && json.contains(name); }
    // Lengths count characters.
    std::string Text(const char* name, std::size_t minLength, std::size_t maxLength) const;
    // Text that other players see on one line: without line breaks, or characters that would reorder what follows.
    std::string Line(const char* name, std::size_t minLength, std::size_t maxLength) const;
    // An id, key or code: letters, digits and _ - . : only.
    std::string Name(const char* name) const;
    std::int64_t Number(const char* name, std::int64_t min, std::int64_t max) const;
    // False when it is missing.
    bool Flag(const char* name) const;
    // An object of tagged columns.
    const Json& Columns(const char* name) const;
    std::vector<Arguments> List(const char* name, std::size_t maxSize) const;

private:
    const Json& Member(const char* name) const;

    const Json& json;
};

// Throws a Refusal unless the text is UTF-8 of a fitting length, without control characters other than line breaks.
void CheckText(std::string_view what, std::string_view text, std::size_t minLength, std::size_t maxLength);
void CheckName(std::string_view what, std::string_view text);

}  // namespace backend
