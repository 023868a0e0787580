/*
 * Paints falling streams of characters, one for each column of cells. Paint walks the columns, and
 * PaintColumn works out where the stream's head is and draws the rows behind it. Random streams
 * seeded by column and cell give the same numbers in every frame, so only the time moves the
 * picture.
 */
#include "game/data/scenes/DigitalRain.h"

#include "base/Random.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr std::string_view characters = "0101010123456789ABCDEFZRVK<>/=+#%$[]";
constexpr float letterShare = 0.85f;  // of a cell
constexpr float changesPerSecond = 0.7f;

char32_t CharacterAt(int column, int row, float time) {
    RandomStream cell(column * 1009 + row);
    // The cell's own fraction shifts its changes, so that neighbours do not all switch at once. At
    // time 10 a fraction of 0.4 gives floor(7 + 0.4) = 7 changes so far, and that count seeds the
    // choice of character.
    const int changes = FloorToInt(time * changesPerSecond + cell.Fraction());
    return characters[RandomStream(cell.Bits() + changes).Below(characters.size())];
}

}  // namespace

REGISTER_CLASS(DigitalRain);

void DigitalRain::Describe(Schema<DigitalRain>& schema) {
    schema.Extends<Widget>()
        .Field("color", &DigitalRain::color)
        .Field("head", &DigitalRain::headColor)
        .Field("speed", &DigitalRain::speed)
        .Field("cell-size", &DigitalRain::cellSize);
}

void DigitalRain::Paint(Painter& painter) {
    // Includes a last column that is cut off: a width of 100 with cells of 24 paints five.
    for (int column = 0; column * cellSize < Box().size.x; ++column) PaintColumn(painter, column);
}

void DigitalRain::PaintColumn(Painter& painter, int column) const {
    // Seeded anew in each frame, so the draws below must keep their order; a draw added in between
    // would change every stream.
    RandomStream random(column);
    const float nearness = random.Uniform(0.3f, 1);  // near streams are brighter and faster
    const int tail = random.Between(8, 22);
    const int rowCount = CeilToInt(Box().size.y / cellSize);
    // Long enough for the tail to leave the box before the head starts again. With 30 rows and a
    // tail of 10 the lap is at least 40, and at head 39 the last lit row is 30, just below the
    // box.
    const int lap = rowCount + tail + random.Between(0, 20);
    const int head = FloorToInt(random.Fraction() * lap + time * Lerp(4, 16, nearness)) % lap;

    const Font& font = Font::Named("latin", true);
    const float size = cellSize * letterShare;
    for (int row = std::max(head - tail + 1, 0); row <= std::min(head, rowCount); ++row) {
        const char32_t code = CharacterAt(column, row, time);
        const Paragraph::Letter letter{code, font.Advance(code)};
        // Fades evenly towards the end: with a tail of 10, the head has the full nearness and the
        // last row a tenth of it.
        const float strength = nearness * (1 - static_cast<float>(head - row) / tail);
        const Vec2 pen = Box().corner + Vec2(column + 0.5f, row + 1) * cellSize - Vec2(letter.advance * size / 2, 0);
        painter.PaintLetters({&letter, 1}, pen, {&font, size, (row == head ? headColor : color).WithAlpha(strength)});
    }
}
