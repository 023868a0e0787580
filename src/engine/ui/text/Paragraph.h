#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Math.h"

class Font;

// A text as measured letters, ready to be broken into lines. All lengths are shares of the text size.
class Paragraph {
public:
    static constexpr float LineHeight = 1.25f;
    static constexpr float Baseline = 0.95f;  // below the top of a line; centres the capitals

    struct Letter {
        char32_t code;
        float advance;
        std::optional<Color> color;
    };
    struct Line {
        size_t first, count;
        float width;
        bool isSplit = false;  // ends inside a word, a count or a katakana word, for want of a better place
    };

    Paragraph() = default;
    // With `hasMarkup`, "[color=#ffc24b]these words[/color]" are coloured.
    Paragraph(std::string_view text, const Font& font, float spacing, bool hasMarkup);

    // Breaks at line feeds, and where a line would be wider than `width`: between words, or between ideographs. A word
    // too long for a line of its own is split only if `splitsWords`; so are a katakana word and a count with what it
    // counts ("1 / 5", "LV. 3", "Shard X 2"), whose blanks then go before the letters.
    std::vector<Line> Break(float width, bool splitsWords) const;
    // The same number of lines as Break, in the narrowest width that keeps it, so that no line is left with a word or
    // two of its own.
    std::vector<Line> BreakEvenly(float width, bool splitsWords) const;

    const Font& GetFont() const { return *font; }
    std::span<const Letter> Letters() const { return letters; }
    std::span<const Letter> Letters(const Line& line) const { return Letters().subspan(line.first, line.count); }
    float UnbrokenWidth() const { return unbrokenWidth; }

private:
    // Whether a line may begin at a letter.
    enum class Seam : uint8_t { Closed, Avoided, Open };

    Seam SeamBefore(size_t index) const;
    size_t LineEnd(size_t first, float width, bool splitsWords) const;
    Line Trimmed(size_t first, size_t end, bool isSplit) const;

    const Font* font = nullptr;
    std::vector<Letter> letters;
    std::vector<Seam> seams;  // one to a letter
    float unbrokenWidth = 0;
};
