#pragma once

#include <string>
#include <string_view>

// What a reader sees in a text, rather than its bytes. Both take valid UTF-8.
namespace backend::Unicode {

// NFKC with the case folded, so that texts that read alike compare equal: "ＳＹＳＴＥＭ", "System" and "system".
std::string Folded(std::string_view text);

// Line breaks, the C1 controls, the line and paragraph separators, and the controls that turn the direction of what
// follows them: in a nickname or a chat line, any of these would spill over onto what is shown around it.
bool HasLayoutControls(std::string_view text);

}  // namespace backend::Unicode
