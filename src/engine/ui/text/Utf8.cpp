/*
 * Converts between UTF-8 bytes and code points, one sequence at a time.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string codes;
    for (size_t at = 0; at < text.size();) {
        const auto first = static_cast<uint8_t>(text[at++]);
        const int length = std::countl_one(first);
        // The leading ones give the sequence's length: 0xE3 has three, leaving 0x3 as its payload.
        char32_t code = first & (0x7F >> length);
        int read = 1;
        // A byte that does not continue the sequence is left unread, so the character after a
        // truncated one survives.
        for (; read < length && at < text.size() && IsContinuation(text[at]); ++read)
            code = code << 6 | (text[at++] & 0x3F);
        const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length);
        codes += isWhole ? code : Replacement;
    }
    return codes;
}

std::string Utf8::Encode(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) {
        const int more = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The cast keeps the low byte: U+3042 has two more bytes, so the mark is 0xE0 and the
        // first byte 0xE3.
        const char32_t lengthMark = more == 0 ? 0 : 0xFF80 >> more;
        text += static_cast<char>(lengthMark | code >> (6 * more));
        for (int index = more - 1; index >= 0; --index) text += static_cast<char>(0x80 | (code >> (6 * index) & 0x3F));
    }
    return text;
}
