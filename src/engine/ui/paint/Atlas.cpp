/*
 * Packs bitmaps into large textures, where each sheet is split into horizontal shelves that fill
 * from left to right. Add looks for a sheet with room, makes one if there is none, uploads the
 * pixels and answers the texture with its uv rectangle. Those regions hold until Clear deletes the
 * textures.
 */
#include "engine/ui/paint/Atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/render/Bitmap.h"

namespace {

constexpr int SheetSide = 2048;
constexpr int SheetBudget = 6;
constexpr int Gutter = 2;     // clear pixels between neighbours, so that filtering never mixes them
constexpr int WhiteSide = 2;  // the white corner that plain shapes sample
constexpr int ShelfStep = 8;
constexpr float ShelfSlack = 1.25f;

}  // namespace

// Tries a shelf of about the right height, then a new shelf, then any that is tall enough. It may
// append an empty shelf but reserves no width; Add does that.
Atlas::Shelf* Atlas::Sheet::FindRoom(glm::ivec2 needed) {
    // A height of 36 becomes 40, which accepts shelves of 40 or 48 but not 56.
    const int height = (needed.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    const auto fits = [&](const Shelf& shelf, float slack) {
        return shelf.height >= height && shelf.height <= height * slack && shelf.used + needed.x <= size.x;
    };
    // A somewhat taller shelf will do, or each new height would take a row of its own and fill the sheet early.
    for (Shelf& shelf : shelves)
        if (fits(shelf, ShelfSlack)) return &shelf;

    // The first shelf starts at 4, below the white corner and its gutter.
    const int top = shelves.empty() ? WhiteSide + Gutter : shelves.back().top + shelves.back().height;
    if (Gutter + needed.x > size.x) return nullptr;
    if (top + height <= size.y) return &shelves.emplace_back(top, height, Gutter);
    // Before a new sheet, any shelf that is tall enough, the lowest first.
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves)
        if (fits(shelf, std::numeric_limits<float>::infinity()) && (!lowest || shelf.height < lowest->height))
            lowest = &shelf;
    return lowest;
}

Atlas::Sheet& Atlas::AddSheet(glm::ivec2 size) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y, 0);
    for (int row = 0; row < WhiteSide; ++row) std::fill_n(pixels.begin() + row * size.x, WhiteSide, 0xFFFFFFFF);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The texture has a single level, so a filter that uses mipmaps would leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Growing the vector can move the sheets, so a reference to one holds only until the next is
    // added.
    return sheets.emplace_back(texture, size);
}

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
    const glm::ivec2 size(bitmap.width, bitmap.height);
    // The gutter is added to the right and below; the left edge has its own from the shelf's first
    // position.
    const glm::ivec2 needed = size + Gutter;
    const auto roomy = std::ranges::find_if(sheets, [&](Sheet& sheet) { return sheet.FindRoom(needed) != nullptr; });
    // A bitmap 3000 wide gets a sheet of 3002 + 16 = 3018. The two extra steps cover the left
    // gutter, the white corner and the rounding of the height, so FindRoom cannot fail on a new
    // sheet.
    Sheet& sheet = roomy != sheets.end() ? *roomy : AddSheet(glm::max(needed + 2 * ShelfStep, SheetSide));

    Shelf& shelf = *sheet.FindRoom(needed);
    const glm::ivec2 corner(shelf.used, shelf.top);
    shelf.used += needed.x;
    glBindTexture(GL_TEXTURE_2D, sheet.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    return {sheet.texture, {Vec2(corner) / Vec2(sheet.size), Vec2(size) / Vec2(sheet.size)}};
}

bool Atlas::IsOverBudget() const {
    return sheets.size() > SheetBudget;
}

void Atlas::Clear() {
    for (const Sheet& sheet : sheets) glDeleteTextures(1, &sheet.texture);
    sheets.clear();
}
