/*
 * Fits a text into its box and paints it. CurrentParagraph rebuilds the paragraph when its source
 * changes; Fit breaks it into lines at the largest size that works, and keeps the result until the
 * room, the full size or the paragraph changes. Paint and InkBounds both start from Fit. Paragraph
 * widths are shares of the text size, so they are multiplied by a size to compare them with the
 * box, and room is divided by it before lines are broken.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Ui.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

REGISTER_CLASS(Text);

namespace {

constexpr char32_t Ellipsis = U'…';
// The share of a line's height that is empty, and may stick out of the box.
constexpr float Leading = 0.2f;
constexpr float Tolerance = 0.5f;
constexpr float CaretWidth = 2;
constexpr double CaretBlinkSeconds = 1;

float HeightOf(size_t lineCount, float size) {
    return static_cast<float>(lineCount) * size * Paragraph::LineHeight;
}

std::vector<Paragraph::Letter> WithEllipsis(std::span<const Paragraph::Letter> line, const Font& font, float width) {
    std::vector<Paragraph::Letter> letters;
    // With a width of 10, an ellipsis of 1 and letters of 0.5 each, 18 letters stay. The ellipsis
    // is added even if no letter does.
    width -= font.Advance(Ellipsis);
    for (const Paragraph::Letter& letter : line) {
        width -= letter.advance;
        if (width >= 0) letters.push_back(letter);
    }
    letters.push_back({Ellipsis, font.Advance(Ellipsis)});
    return letters;
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Widget>()
        .Field("text", &Text::literal)
        .Field("key", &Text::key)
        .Field("font", &Text::font)
        .Field("font-size", &Text::fontSize)
        .Field("smallest", &Text::smallestSize)
        .Field("spacing", &Text::spacing)
        .Field("bold", &Text::isBold)
        .Field("italic", &Text::isItalic)
        .Field("wrap", &Text::wraps)
        .Field("even", &Text::evens)
        .Field("markup", &Text::hasMarkup)
        .Field("ellipsis", &Text::mayBeCut)
        .Field("color", &Text::color)
        .Field("color-on", &Text::colorOn)
        .Field("outline", &Text::outline)
        .Field("outline-width", &Text::outlineWidth);
}

std::string Text::GetText() const {
    return key.empty() ? literal : Engine::Use<Ui>().Translate(key).value_or(literal);
}

void Text::SetText(std::string value) {
    literal = std::move(value);
    // A key would win over the literal in GetText.
    key.clear();
}

const Paragraph& Text::CurrentParagraph() {
    const Ui& ui = Engine::Use<Ui>();
    const bool isCurrent = source.languageVersion == ui.LanguageVersion() && source.literal == literal &&
                           source.key == key && source.font == font;
    if (isCurrent) return paragraph;
    paragraph = Paragraph(GetText(), Font::Named(font.empty() ? ui.LanguageFont() : font, isBold), spacing,
                          hasMarkup || !key.empty());
    source = {literal, key, font, ui.LanguageVersion()};
    // Its room of -1 matches no box, since Shrunk does not go below 0, so the next Fit starts
    // afresh.
    fitting = {};
    return paragraph;
}

float Text::ContentWidth() {
    return std::ceil(CurrentParagraph().UnbrokenWidth() * fontSize);
}

float Text::ContentHeight(float width) {
    // Measured at the full size, before any shrinking: a width of 220 at size 22 leaves room for
    // 10 shares.
    const float room = wraps ? width / fontSize : std::numeric_limits<float>::infinity();
    return std::ceil(HeightOf(CurrentParagraph().Break(room, false).size(), fontSize));
}

// Breaks the lines at one size and tells whether they fit. The lines stay in `fitting` either way,
// which Fit relies on for its last attempt.
bool Text::TryFit(float size, bool splitsWords) {
    const Vec2 room = fitting.room + Tolerance;
    fitting.size = size;
    const float width = wraps ? room.x / size : std::numeric_limits<float>::infinity();
    fitting.lines = evens ? paragraph.BreakEvenly(width, splitsWords) : paragraph.Break(width, splitsWords);
    // Without wrapping there is no width to break at, so this test alone makes a long line shrink.
    const auto isTooWide = [&](const Paragraph::Line& line) { return line.width * size > room.x + Tolerance; };
    return std::ranges::none_of(fitting.lines, isTooWide) &&
           HeightOf(fitting.lines.size(), size) - size * Leading <= room.y;
}

// The largest size at which the words fit whole; failing that the smallest, with words split and lines cut.
const Text::Fitting& Text::Fit() {
    // Comes first, since it may reset `fitting`, and TryFit reads `paragraph` directly.
    CurrentParagraph();
    const Vec2 room = Box().Shrunk(padding).size;
    if (fitting.room == room && fitting.fullSize == fontSize) return fitting;
    fitting = {.room = room, .fullSize = fontSize};
    const float smallest = std::min(smallestSize, fontSize);
    // With sizes 22 and 12 this tries 22 down to 13; 12 is left to the attempt that may split
    // words.
    for (float size = fontSize; size > smallest; size -= 1)
        if (TryFit(size, false)) return fitting;
    fitting.isCut = !TryFit(smallest, true) && !paragraph.Letters().empty();
    // The same height bound as in TryFit, solved for the number of lines; one is allowed however
    // low the box is.
    const size_t roomyLines =
        std::max(FloorToInt((room.y + Tolerance + smallest * Leading) / HeightOf(1, smallest)), 1);
    if (fitting.lines.size() > roomyLines) fitting.lines.resize(roomyLines);
    return fitting;
}

bool Text::IsOverflowing() {
    return Fit().isCut && !mayBeCut;
}

bool Text::IsSplit() {
    return !mayBeCut && std::ranges::any_of(Fit().lines, &Paragraph::Line::isSplit);
}

std::string Text::MissingCharacters() {
    std::u32string missing;
    for (const Paragraph::Letter& letter : CurrentParagraph().Letters())
        if (letter.code != '\n' && !paragraph.GetFont().Has(letter.code)) missing += letter.code;
    return Utf8::Encode(missing);
}

// In shares of the text size.
float Text::CaretPosition() const {
    // Reads the paragraph as it stands, so Fit or CurrentParagraph has to run first, and `caret`
    // must be set. An index beyond the end counts as the end.
    const auto letters = paragraph.Letters();
    float position = 0;
    for (const Paragraph::Letter& letter : letters.first(std::min<size_t>(*caret, letters.size())))
        position += letter.advance;
    return position;
}

void Text::Paint(Painter& painter) {
    const auto& [room, fullSize, size, lines, isCut] = Fit();
    const Painter::Lettering lettering{
        &paragraph.GetFont(), size,    painter.look.isOn ? colorOn.value_or(color) : color, outline,
        outlineWidth,         isItalic};
    const Vec2 share = FractionOf(align);
    Vec2 start = Box().corner + padding.Before();
    start.y += (room.y - HeightOf(lines.size(), size)) * share.y + Paragraph::Baseline * size;
    if (caret) {
        // The shift below can push letters out of the box, so they are clipped to it, with a
        // margin that keeps a caret at the edge visible.
        painter.look.clip = painter.look.clip.Overlap(painter.look.toPixels(Box().Grown(CaretWidth)));
        // A caret at 130 in a room of 100 moves the text 30 to the left.
        start.x -= std::max(CaretPosition() * size - room.x, 0.0f);
    }
    for (const Paragraph::Line& line : lines) {
        const Vec2 pen = start + Vec2(std::max(room.x - line.width * size, 0.0f) * share.x, 0);
        if (isCut && !caret && &line == &lines.back())
            painter.PaintLetters(WithEllipsis(paragraph.Letters(line), *lettering.font, room.x / size), pen, lettering);
        else
            painter.PaintLetters(paragraph.Letters(line), pen, lettering);
        if (caret) PaintCaret(painter, pen, size);
        start.y += HeightOf(1, size);
    }
}

Rect Text::InkBounds() {
    const Rect placed = Bounds();
    const auto& [room, fullSize, size, lines, isCut] = Fit();
    float widest = 0;
    for (const Paragraph::Line& line : lines) widest = std::max(widest, std::min(line.width * size, room.x));
    const Vec2 ink{widest, lines.empty() ? 0 : std::min(HeightOf(lines.size(), size), room.y)};
    const Vec2 corner = Box().corner + padding.Before() + glm::max(room - ink, 0.0f) * FractionOf(align);
    // Bounds may differ in size from the box: 95 for a box of 100 scales the ink by 0.95. A box
    // without area would mean dividing by zero.
    const Vec2 scale = Box().size.x > 0 && Box().size.y > 0 ? placed.size / Box().size : Vec2(1);
    return {placed.corner + (corner - Box().corner) * scale, ink * scale};
}

void Text::PaintCaret(Painter& painter, Vec2 pen, float size) {
    // Shown for the first half of each blink.
    if (std::fmod(Time::RealNow(), CaretBlinkSeconds) > CaretBlinkSeconds / 2) return;
    const Rect bar{pen + Vec2(CaretPosition(), -Paragraph::Baseline) * size, {CaretWidth, HeightOf(1, size)}};
    painter.PaintPlate({.background = color}, bar, {});
}
