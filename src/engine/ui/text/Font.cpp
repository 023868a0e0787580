/*
 * Looks characters up in a chain of font files, then measures and rasterises them with SDL_ttf.
 * Has, Advance and Render all go through Find, which caches the first face that has the character,
 * so a glyph is measured and drawn with the same face. A face opens its file on first use, through
 * two handles: one stays at the measuring size, the other is resized for each glyph drawn.
 */
#include "engine/ui/text/Font.h"

#include <SDL_ttf.h>

#include <map>

#include "base/Format.h"
#include "base/Math.h"
#include "engine/assets/Assets.h"

namespace {

// Metrics come in whole pixels, so they are read at a size where that is fine enough.
constexpr int MeasuringSize = 1000;
constexpr float MissingAdvance = 0.5f;

}  // namespace

// One font file, opened when a character is first asked of it.
class Font::Face {
public:
    explicit Face(Data file) : file(std::move(file)) {}

    bool Has(char32_t code) { return TTF_GlyphIsProvided32(Opened(measuring), code); }

    float Advance(char32_t code) {
        int advance = 0;
        TTF_GlyphMetrics32(Opened(measuring), code, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 550 pixels at size 1000 becomes 0.55 of the text size.
        return static_cast<float>(advance) / MeasuringSize;
    }

    GlyphShape Render(char32_t code, int pixelSize) {
        TTF_Font* font = Opened(rendering);
        TTF_SetFontSize(font, pixelSize);
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, nullptr);
        // Shaded white on black gives one byte a pixel, from 0 to 255, which serves directly as
        // coverage.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
            TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!line) return {};

        // The surface is a whole line of text, moved over for a glyph that reaches beyond it.
        const int left = std::max(minX, 0), top = std::max(TTF_FontAscent(font) - maxY, 0);
        // maxY counts up from the baseline while `top` runs down, hence the sign: with an ascent
        // of 30 and a maxY of 22, copying starts at row 8 and `top` is -22. The minimums keep the
        // copy inside the surface.
        GlyphShape shape{std::min(maxX - minX, line->w - left), std::min(maxY - minY, line->h - top), minX, -maxY};
        if (shape.width <= 0 || shape.height <= 0) return {};
        for (int row = 0; row < shape.height; ++row) {
            const uint8_t* start = static_cast<const uint8_t*>(line->pixels) + (top + row) * line->pitch + left;
            shape.coverage.insert(shape.coverage.end(), start, start + shape.width);
        }
        return shape;
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    TTF_Font* Opened(Handle& handle) {
        if (handle) return handle.get();
        if (!TTF_WasInit()) TTF_Init();
        // A "#" picks a face within a collection: "a.ttc#2" opens face 2, and "a.ttc" face 0.
        const List<std::string> parts = Split(file.AsText(), '#');
        handle.reset(TTF_OpenFontIndex(parts[0].c_str(), MeasuringSize, parts.HasIndex(1) ? ToInt(parts[1]) : 0));
        if (!handle) file.Fail("cannot open the font " + parts[0]);
        TTF_SetFontHinting(handle.get(), TTF_HINTING_NONE);
        return handle.get();
    }

    Data file;
    Handle measuring{nullptr, TTF_CloseFont};
    Handle rendering{nullptr, TTF_CloseFont};
};

const Font& Font::Named(const std::string& name, bool isBold) {
    static std::map<std::pair<std::string, bool>, Font> fonts;
    // Map nodes do not move, so the reference stays valid while other fonts are added.
    return fonts.try_emplace({name, isBold}, name, isBold).first->second;
}

Font::Font(const std::string& name, bool isBold) {
    for (const Data& file : Assets::Catalog("fonts").Get(name)[isBold ? "bold" : "regular"].Items())
        faces.push_back(std::make_unique<Face>(file));
}

Font::~Font() = default;

const Font::Letter& Font::Find(char32_t code) const {
    if (const auto known = letters.find(code); known != letters.end()) return known->second;
    for (const auto& face : faces)
        if (face->Has(code)) return letters[code] = {face.get(), face->Advance(code)};
    // The miss is cached too, so the faces are not asked again.
    return letters[code] = {nullptr, MissingAdvance};
}

bool Font::Has(char32_t code) const {
    return Find(code).face != nullptr;
}

float Font::Advance(char32_t code) const {
    return Find(code).advance;
}

GlyphShape Font::Render(char32_t code, int pixelSize) const {
    return Has(code) ? Find(code).face->Render(code, pixelSize) : faces.front()->Render(U'?', pixelSize);
}

GlyphShape GlyphShape::Thickened(int radius) const {
    if (coverage.empty()) return {};
    GlyphShape thick{width + 2 * radius, height + 2 * radius, left - radius, top - radius};
    thick.coverage.resize(static_cast<size_t>(thick.width) * thick.height);
    for (int down = -radius; down <= radius; ++down) {
        for (int across = -radius; across <= radius; ++across) {
            // Stamps a shifted copy for each offset, fading at the rim. With radius 2, offset (2,
            // 0) weighs 256, which leaves coverage unchanged after the shift by 8, and (2, 2), at
            // distance 2.83, weighs 44. The maximum keeps overlapping copies from adding up.
            const int weight = RoundToInt(256 * Clamp01(static_cast<float>(radius + 1) - Length(Vec2(across, down))));
            for (int row = 0; row < height && weight > 0; ++row) {
                const uint8_t* from = &coverage[row * width];
                uint8_t* to = &thick.coverage[(row + radius + down) * thick.width + radius + across];
                for (int x = 0; x < width; ++x) to[x] = std::max(to[x], static_cast<uint8_t>(from[x] * weight >> 8));
            }
        }
    }
    return thick;
}
