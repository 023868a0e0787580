#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The shape of one character at one size, as 8-bit coverage.
struct GlyphShape {
    int width = 0, height = 0;
    int left = 0, top = 0;  // of the first pixel, from the pen on the baseline; y runs down
    std::vector<uint8_t> coverage;

    // The same shape grown by `radius` pixels all round, to draw behind it as an outline.
    GlyphShape Thickened(int radius) const;
};

// A typeface with its fallbacks, as listed in assets/fonts. Measuring needs no window.
class Font {
public:
    // Throws when assets/fonts has no such entry.
    static const Font& Named(const std::string& name, bool isBold = false);

    Font(const std::string& name, bool isBold);
    ~Font();

    bool Has(char32_t code) const;
    // How far the pen moves, as a share of the text size.
    float Advance(char32_t code) const;
    GlyphShape Render(char32_t code, int pixelSize) const;

private:
    class Face;
    struct Letter {
        Face* face = nullptr;
        float advance = 0;
    };

    const Letter& Find(char32_t code) const;

    std::vector<std::unique_ptr<Face>> faces;
    mutable std::unordered_map<char32_t, Letter> letters;
};
