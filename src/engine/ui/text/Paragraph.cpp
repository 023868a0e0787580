#include "engine/ui/text/Paragraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/assets/Read.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace {

constexpr std::u32string_view ColorStart = U"[color=", ColorEnd = U"[/color]";
constexpr std::u32string_view NeverStartLine =
    U"、。，．！？：；）」』】〉》”・ー…⋯〜～ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)]%";
constexpr std::u32string_view NeverEndLine = U"（「『【〈《“([";
// A count reads as one: "1 / 5", "( 1 / 1 )", "LV. 3", "Shard X 2", "0 - 2".
constexpr std::u32string_view TimesSigns[] = {U"X", U"x", U"×"};
constexpr std::u32string_view Joiners = U"([{（「/-–~～+";
constexpr std::u32string_view ClauseEnds = U"。、，！？；：";
constexpr float Tolerance = 0.001f;
constexpr float PhraseShare = 0.5f;  // of the width, that a line broken between phrases fills at least
constexpr int EvenSteps = 12;        // halvings of the width: a 1/4096 share of it is close enough

// Japanese and Chinese are written without blanks. Korean has them, and breaks there.
bool IsIdeographic(char32_t code) {
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool IsKana(char32_t code) {
    return code >= 0x3041 && code <= 0x309F;
}

// Katakana, with its long-vowel mark, and the ideographs.
bool IsStem(char32_t code) {
    return (code >= 0x30A1 && code <= 0x30FA) || code == 0x30FC || (code >= 0x3400 && code <= 0x9FFF);
}

bool IsKatakana(char32_t code) {
    return (code >= 0x30A1 && code <= 0x30FA) || code == 0x30FC;
}

// Digits, signs and punctuation are not letters.
bool IsLetter(char32_t code) {
    if (code < 0x80) return (code | 0x20) >= 'a' && (code | 0x20) <= 'z';
    // Punctuation and symbols, the ideographic ones and the full-width signs between the full-width letters.
    constexpr std::pair<char32_t, char32_t> Signs[] = {
        {0x2000, 0x2BFF}, {0x3000, 0x303F}, {0xFF01, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}};
    return code > 0xBF && code != 0xD7 && code != 0xF7 && std::ranges::none_of(Signs, [code](const auto& signs) {
               return code >= signs.first && code <= signs.second;
           });
}

// A number, a sign, or a bracket or slash of a count.
bool IsFigure(std::u32string_view word) {
    return !word.empty() &&
           (std::ranges::find(TimesSigns, word) != std::end(TimesSigns) || std::ranges::none_of(word, IsLetter));
}

// A number keeps the counter that follows it ("1回", "5セクター"), and a stem its kana ending ("カウンターを").
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return false;
    if (before == ' ') return true;
    if (before >= '0' && before <= '9' && IsIdeographic(after)) return false;
    if (IsStem(before) && IsKana(after)) return false;
    return (IsIdeographic(before) || IsIdeographic(after)) && NeverStartLine.find(after) == std::u32string_view::npos &&
           NeverEndLine.find(before) == std::u32string_view::npos;
}

// Japanese words begin where a kana ending gives way to a kanji or katakana stem: "スキルを|強化しましょう". Breaking
// there, rather than inside "強化", is worth a somewhat shorter line.
bool EndsPhrase(char32_t before, char32_t after) {
    return (IsKana(before) || before == U'、' || before == U'。') && IsStem(after);
}

// A sentence or a clause ends at its full stop or comma. A kana ending may also end a compound's first half
// ("受け|取って", "まず|は"), so a line that can end at a stop or comma ends there rather than at the last phrase.
bool EndsClause(char32_t before) {
    return ClauseEnds.find(before) != std::u32string_view::npos;
}

// Takes a tag off the front of the text, if there is one.
bool TakeTag(std::u32string_view& text, std::optional<Color>& color) {
    const size_t end = text.find(']');
    if (text.starts_with(ColorEnd))
        color.reset();
    else if (text.starts_with(ColorStart) && end != std::u32string_view::npos)
        color = Read<Color>(Utf8::Encode(text.substr(ColorStart.size(), end - ColorStart.size())));
    else
        return false;
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

Paragraph::Paragraph(std::string_view text, const Font& font, float spacing, bool hasMarkup) : font(&font) {
    const std::u32string codes = Utf8::Decode(text);
    std::optional<Color> color;
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (hasMarkup && rest.front() == '[' && TakeTag(rest, color)) continue;
        const char32_t code = rest.front() == '\t' ? ' ' : rest.front();
        rest.remove_prefix(1);
        if (code >= ' ' || code == '\n')
            letters.push_back({code, code == '\n' ? 0 : font.Advance(code) + spacing, color});
    }
    seams.assign(letters.size(), Seam::Closed);
    for (size_t index = 1; index < letters.size(); ++index) seams[index] = SeamBefore(index);
    for (const Line& line : Break(std::numeric_limits<float>::infinity(), false))
        unbrokenWidth = std::max(unbrokenWidth, line.width);
}

std::vector<Paragraph::Line> Paragraph::Break(float width, bool splitsWords) const {
    std::vector<Line> lines;
    size_t first = 0;
    do {
        const size_t end = LineEnd(first, width, splitsWords);
        const bool isSplit = end < letters.size() && letters[end - 1].code != '\n' && seams[end] != Seam::Open;
        lines.push_back(Trimmed(first, end, isSplit));
        first = end;
    } while (first < letters.size());
    return lines;
}

std::vector<Paragraph::Line> Paragraph::BreakEvenly(float width, bool splitsWords) const {
    std::vector<Line> lines = Break(width, splitsWords);
    if (lines.size() < 2 || !std::isfinite(width)) return lines;
    const size_t count = lines.size();
    const auto keeps = [&](const std::vector<Line>& tried, float room) {
        return tried.size() == count &&
               std::ranges::all_of(tried, [&](const Line& line) { return line.width <= room + Tolerance; });
    };
    float narrow = 0, wide = width;
    for (int step = 0; step < EvenSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        if (std::vector<Line> tried = Break(middle, splitsWords); keeps(tried, middle)) {
            wide = middle;
            lines = std::move(tried);
        } else {
            narrow = middle;
        }
    }
    return lines;
}

// A katakana word is kept whole where it can be, and so is a count, with the blanks in it and around it.
Paragraph::Seam Paragraph::SeamBefore(size_t index) const {
    const char32_t before = letters[index - 1].code, after = letters[index].code;
    if (!MayBreakBetween(before, after)) return Seam::Closed;
    if (IsKatakana(before) && IsKatakana(after)) return Seam::Avoided;
    if (before != ' ') return Seam::Open;
    const auto isBlank = [&](size_t at) { return letters[at].code == ' ' || letters[at].code == '\n'; };
    const auto word = [&](size_t start, size_t end) {
        std::u32string codes;
        for (size_t at = start; at < end; ++at) codes += letters[at].code;
        return codes;
    };
    size_t nextEnd = index, lastEnd = index, lastStart;
    while (nextEnd < letters.size() && !isBlank(nextEnd)) ++nextEnd;
    while (lastEnd > 0 && letters[lastEnd - 1].code == ' ') --lastEnd;
    for (lastStart = lastEnd; lastStart > 0 && !isBlank(lastStart - 1);) --lastStart;
    const std::u32string next = word(index, nextEnd), last = word(lastStart, lastEnd);
    const bool isCount = IsFigure(next) || (IsFigure(last) && Joiners.find(last.back()) != std::u32string_view::npos);
    return isCount ? Seam::Avoided : Seam::Open;
}

size_t Paragraph::LineEnd(size_t first, float width, bool splitsWords) const {
    size_t lastBreak = first, lastAvoided = first, lastPhrase = first, lastClause = first;
    float used = 0, usedAtPhrase = 0, usedAtClause = 0;
    for (size_t index = first; index < letters.size(); ++index) {
        const Letter& letter = letters[index];
        if (letter.code == '\n') return index + 1;
        if (index > first && seams[index] == Seam::Open) {
            lastBreak = index;
            if (EndsPhrase(letters[index - 1].code, letter.code))
                std::tie(lastPhrase, usedAtPhrase) = std::pair(index, used);
            if (EndsClause(letters[index - 1].code)) std::tie(lastClause, usedAtClause) = std::pair(index, used);
        } else if (index > first && seams[index] == Seam::Avoided) {
            lastAvoided = index;
        }
        used += letter.advance;
        if (used <= width + Tolerance || letter.code == ' ') continue;
        if (lastClause > first && usedAtClause >= width * PhraseShare) return lastClause;
        if (lastPhrase > first && usedAtPhrase >= width * PhraseShare) return lastPhrase;
        if (lastBreak > first) return lastBreak;
        if (splitsWords && lastAvoided > first) return lastAvoided;
        if (splitsWords && index > first) return index;
    }
    return letters.size();
}

// A line that was broken leaves its last blanks behind; the end of the text keeps them, since it may be typed on.
Paragraph::Line Paragraph::Trimmed(size_t first, size_t end, bool isSplit) const {
    const bool isLast = end == letters.size();
    while (end > first && (letters[end - 1].code == '\n' || (letters[end - 1].code == ' ' && !isLast))) --end;
    Line line{first, end - first, 0, isSplit};
    for (const Letter& letter : Letters(line)) line.width += letter.advance;
    return line;
}
