#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/ui/paint/Atlas.h"

class Font;

// The glyphs and pictures that have been drawn lately, each made once for a size and kept in the atlas.
class PaintCache {
public:
    struct Glyph {
        Atlas::Region region;
        Rect area;  // in the glyph's pixels, from the pen
    };

    const Glyph& GlyphOf(const Font& font, char32_t code, int pixelSize, int thickening);
    // A picture that cannot be made is logged once, and has no texture.
    const Atlas::Region& PictureOf(const std::string& name, Vec2 pixels, bool isGrey);
    // Makes one piece of what PictureOf will want, ahead of it. Answers false once the picture is in the atlas.
    bool Prepare(const std::string& name, Vec2 pixels, bool isGrey);

    // Call it between frames.
    void Trim();

private:
    // The size that a picture is made at, for the size that it is painted at.
    static glm::ivec2 MadeSize(Vec2 pixels);

    Atlas atlas;
    std::map<std::tuple<const Font*, char32_t, int, int>, Glyph> glyphs;
    std::map<std::tuple<int, int, bool, std::string>, Atlas::Region> pictures;
};
