/*
 * Packs the sprite files into one square sheet and finds shapes on it. A shape's cell is its index
 * in the list from Files, which Named and Sheet share, so that a name leads to the spot where its
 * picture was pasted.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"

namespace {

constexpr int CellSize = 128;
constexpr int Columns = 8;

const List<std::string>& Files() {
    // Listed once per process, which keeps the cell numbers steady.
    static const List<std::string> files = Assets::Files("textures/sprites", ".svg");
    return files;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    const std::string file = fmt::format("textures/sprites/{}.svg", name);
    const int cell = Files().IndexOf(file);
    if (cell < 0) throw std::runtime_error("there is no " + file);
    return {cell};
}

Bitmap Sprite::Sheet() {
    if (Files().Count() > Columns * Columns) throw std::runtime_error("the sprite sheet is full");
    Bitmap sheet(CellSize * Columns, CellSize * Columns);
    for (int cell = 0; cell < Files().Count(); ++cell) {
        const Bitmap sprite = Bitmap::Load(Assets::PathOf(Files()[cell]));
        if (sprite.width != CellSize || sprite.height != CellSize)
            throw std::runtime_error(fmt::format("{}: expected {} pixels square", Files()[cell], CellSize));
        // Cells fill row by row: cell 10 goes to column 2, row 1, at pixel (256, 128).
        sheet.Paste(sprite, cell % Columns * CellSize, cell / Columns * CellSize);
    }
    return sheet;
}

Vec2 Sprite::Uv(Vec2 at) const {
    constexpr float Margin = 2.0f / CellSize;  // keeps the neighbours from bleeding in
    // The margin is two pixels a side: across cell 10, x runs from pixel 258 to 382.
    return (Vec2(cell % Columns, cell / Columns) + Margin + at * (1 - 2 * Margin)) / float(Columns);
}

void Read(const Data& data, Sprite& sprite) {
    // Checked before Named so that a wrong name is reported against the data that holds it.
    if (!Assets::Exists(fmt::format("textures/sprites/{}.svg", data.AsText())))
        data.Expected("the name of a file in textures/sprites");
    sprite = Sprite::Named(data.AsText());
}
