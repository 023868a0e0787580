#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// A broken sequence becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codes);

}  // namespace Utf8
