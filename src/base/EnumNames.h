// The names of the members of an `enum class` whose values lie between -1 and 62, with no table to keep in step.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace EnumDetail {

inline constexpr int First = -1;
inline constexpr int Count = 64;

// The compiler spells a member "[Value = Type::Name]" and any other value "[Value = (Type)7]".
template <auto Value>
constexpr std::string_view Spelling() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t end = signature.find_first_of(";]", signature.find("Value = "));
    const std::size_t start = signature.find_last_of(":) ", end) + 1;
    return signature[start - 1] == ':' ? signature.substr(start, end - start) : std::string_view();
}

template <class Enum>
inline constexpr auto Names = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array<std::string_view, Count>{Spelling<static_cast<Enum>(First + Index)>()...};
}(std::make_integer_sequence<int, Count>());

// Case, hyphens and underscores do not matter: "top-left" names TopLeft.
std::optional<int> ValueOf(std::span<const std::string_view> names, std::string_view name);

}  // namespace EnumDetail

// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value) - EnumDetail::First;
    return index >= 0 && index < EnumDetail::Count ? EnumDetail::Names<Enum>[index] : std::string_view();
}
