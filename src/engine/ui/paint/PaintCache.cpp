/*
 * Makes glyphs and pictures on first request and keeps their atlas regions in maps keyed by all
 * that changes their pixels. PictureOf makes a picture at once, while Prepare makes it in parts
 * over several calls and then lets PictureOf store it. Trim drops the atlas and both maps
 * together, so references handed out earlier end there.
 */
#include "engine/ui/paint/PaintCache.h"

#include <bit>

#include "base/Log.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/Pictures.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr int LargestSide = 2048;
// Small pictures are made at twice their size, which keeps them sharp between pixels and while they are scaled.
constexpr float DoublesBelow = 100;

// Sizes come in steps of up to an eighth, so that a widget that grows does not fill the atlas.
int Stepped(float pixels) {
    const int side = std::max(CeilToInt(pixels), 1);
    // The step is an eighth of the power of two at or below the side: 100 gives 64 / 8 = 8 and
    // becomes 104, and 200 gives 16 and becomes 208. Sides under 16 keep their exact size.
    const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(side))) / 8, 1);
    return (side + step - 1) / step * step;
}

Bitmap Premultiplied(Bitmap bitmap, bool isGrey) {
    for (size_t index = 0; index < bitmap.pixels.size(); index += Bitmap::Channels) {
        uint8_t* pixel = &bitmap.pixels[index];
        Vec3 color(pixel[0], pixel[1], pixel[2]);
        // Grey is worked out from the full color, before alpha darkens it.
        if (isGrey) color = Painter::Greyed(color);
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>(std::lrint(color[channel] * pixel[3] / 255));
    }
    return bitmap;
}

}  // namespace

const PaintCache::Glyph& PaintCache::GlyphOf(const Font& font, char32_t code, int pixelSize, int thickening) {
    const auto [entry, isNew] = glyphs.try_emplace({&font, code, pixelSize, thickening});
    if (!isNew) return entry->second;

    const GlyphShape shape = font.Render(code, pixelSize).Thickened(thickening);
    // A glyph without pixels, such as a space, keeps its empty entry and is not rendered again.
    if (shape.coverage.empty()) return entry->second;
    // A clear rim lets the edges fade out between pixels.
    Bitmap bitmap(shape.width + 2, shape.height + 2);
    // Coverage goes into all four channels, which is premultiplied white, so that the vertex color
    // can tint it.
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            std::fill_n(bitmap.At(x + 1, y + 1), Bitmap::Channels, shape.coverage[y * shape.width + x]);
    // The area starts one pixel further out on both axes to make up for the rim.
    return entry->second = {atlas.Add(bitmap),
                            {Vec2(shape.left - 1, shape.top - 1), Vec2(bitmap.width, bitmap.height)}};
}

glm::ivec2 PaintCache::MadeSize(Vec2 pixels) {
    const float longest = std::max(pixels.x, pixels.y);
    const int madeLongest = std::min(Stepped(longest < DoublesBelow ? longest * 2 : longest), LargestSide);
    // The shorter side follows the rounded longer one: 300x100 becomes 320x107, and 60x30 is
    // doubled to 120x60. No side falls below 1.
    return glm::max(glm::round(pixels * (static_cast<float>(madeLongest) / longest)), 1.0f);
}

const Atlas::Region& PaintCache::PictureOf(const std::string& name, Vec2 pixels, bool isGrey) {
    const glm::ivec2 size = MadeSize(pixels);
    const auto [entry, isNew] = pictures.try_emplace({size.x, size.y, isGrey, name});
    if (!isNew) return entry->second;
    try {
        entry->second = atlas.Add(Premultiplied(Pictures::Draw(name, size.x, size.y), isGrey));
    } catch (const std::exception& error) {
        // The entry stays in the map without a texture, so the failure is not tried again until
        // Trim.
        Log::Error("{}", error.what());
    }
    return entry->second;
}

bool PaintCache::Prepare(const std::string& name, Vec2 pixels, bool isGrey) {
    const glm::ivec2 size = MadeSize(pixels);
    if (pictures.contains({size.x, size.y, isGrey, name})) return false;
    try {
        if (Pictures::MakePart(name, size.x, size.y)) return true;
    } catch (const std::exception& error) {
        Log::Debug("{} is made whole, which reports what is wrong: {}", name, error.what());
    }
    // Reached when no part is left to make, or when making one failed. Either way an entry now
    // exists, so the next call answers false.
    PictureOf(name, pixels, isGrey);
    return true;
}

void PaintCache::Trim() {
    if (!atlas.IsOverBudget()) return;
    // The stored regions name textures that are deleted here, so neither map may survive it.
    atlas.Clear();
    glyphs.clear();
    pictures.clear();
}
