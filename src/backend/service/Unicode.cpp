/*
 * Folds texts for comparison with ICU, and looks through a text for characters that would disturb
 * the layout around it.
 */
#include "backend/service/Unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace backend::Unicode {
namespace {

bool IsLayoutControl(UChar32 c) {
    return c == '\n' || c == '\r' || (c >= 0x80 && c <= 0x9f) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string Folded(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    std::string folded;
    // ICU owns the instance, so it is not deleted here. It is used only if getting it succeeded,
    // and one status covers both steps.
    if (U_SUCCESS(status)) folding->normalize(icu::UnicodeString::fromUTF8(text), status).toUTF8String(folded);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("cannot fold a text: ") + u_errorName(status));
    return folded;
}

bool HasLayoutControls(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        UChar32 c = 0;
        // Steps over a whole code point, so the bytes C3 80 read as U+00C0 and not as the control
        // U+0080. Malformed bytes give a negative `c`, which counts as a hit.
        U8_NEXT(bytes, at, length, c);  // NOLINT(bugprone-inc-dec-in-conditions): the library's macro steps `at`
        if (c < 0 || IsLayoutControl(c)) return true;
    }
    return false;
}

}  // namespace backend::Unicode
