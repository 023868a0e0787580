/*
 * Places pictures, letters and clipped shapes in a widget's units and hands them to the paint list
 * as pixel polygons with premultiplied colours. Begin sets the scale and a fresh look, the Paint
 * methods follow, and End flushes the list. Quads and polygons go through Emit, which cuts them to
 * the current portion, and then EmitWhole, which applies the look's transform and clip. The look,
 * the portion and the wishes pointer are shared state that changes what later calls do. During a
 * rehearsal EmitWhole drops the polygons, while glyphs are still fetched from the cache.
 */
#include "engine/ui/paint/Painter.h"

#include <glm/gtc/packing.hpp>

#include "engine/ui/paint/Pictures.h"

namespace {

constexpr float ItalicLean = 0.2f;
// Letters up to this many pixels are made at twice their size, so that they can stand between pixels.
constexpr float DoublesUpTo = 40;
constexpr float SlicedPictureSide = 64;
constexpr std::string_view WarmUpPictogram = "glyph:checkbox-blank";

// A share of a turn, clockwise from the top.
Vec2 DirectionAt(float turn) {
    return {std::sin(turn * 2 * Pi), -std::cos(turn * 2 * Pi)};
}

}  // namespace

// Most of the result is the colour's weighted brightness, with 15 percent of the colour itself
// mixed back in. The weights add up to 1, so white stays white and black stays black.
Vec3 Painter::Greyed(Vec3 color) {
    constexpr Vec3 Brightness{0.3f, 0.55f, 0.15f};
    constexpr float ColorLeft = 0.15f;
    return glm::mix(Vec3(glm::dot(color, Brightness)), color, ColorLeft);
}

void Painter::WarmUp() {
    const Atlas::Region& sheet = cache.PictureOf(std::string(WarmUpPictogram), Vec2(8), false);
    const auto corner = [](Vec2 position) { return PaintList::Vertex{position, Vec2(0), 0xFF000000}; };
    // Each of the list's programs, and a large shape that is not blended; the clip keeps them to one pixel.
    for (const unsigned texture : {PaintList::NoTexture, sheet.texture})
        for (const float side : {1.0f, 1000.0f}) {
            const PaintList::Vertex quad[] = {corner({0, 0}), corner({side, 0}), corner({side, side}),
                                              corner({0, side})};
            // The target is given as twice the quad's side, so the quad covers a quarter of it and
            // is not taken for a shape that hides everything before it.
            list.Add(quad, texture, {Vec2(0), Vec2(1)}, Vec2(2 * side));
        }
    list.Flush(Vec2(1));
}

void Painter::Begin(Vec2 pixels, Vec2 canvasSize) {
    cache.Trim();
    targetSize = pixels;
    // The scale comes from the height alone: 1080 pixels over a canvas 720 units high give 1.5
    // pixels per unit, on both axes.
    pixelsPerUnit = pixels.y / canvasSize.y;
    look = {.toPixels = {glm::mat2(pixelsPerUnit)}, .clip = {Vec2(0), pixels}};
}

void Painter::End() {
    list.Flush(targetSize);
}

void Painter::SetPortion(const Rect& box, FillSweep sweep, float amount) {
    portion.clear();
    // An empty portion means that nothing is cut, so a full amount needs no half-planes.
    if (amount >= 1) return;
    const Vec2 filled = box.size * amount;
    // A wedge is convex up to half a turn.
    const auto addWedges = [&](float from) {
        // Each wedge spans half the amount and is the overlap of two half-planes through the
        // centre, whose inward directions stand a quarter turn inside its edges. At 0.75 clockwise
        // the first runs from 0 to 0.375 of a turn: one side faces 0.25 and the other 0.125. The
        // second runs on from 0.375 to 0.75.
        for (const float start : {from, from + amount / 2})
            portion.push_back(
                {{box.Center(), DirectionAt(start + 0.25f)}, {box.Center(), DirectionAt(start + amount / 2 - 0.25f)}});
    };
    // Straight sweeps need one half-plane. For a box from x 10 to 210 at 0.25, Right keeps x up to
    // 60 and Left keeps x from 160.
    switch (sweep) {
        case FillSweep::Right: portion.push_back({{box.corner + filled, {-1, 0}}}); break;
        case FillSweep::Down: portion.push_back({{box.corner + filled, {0, -1}}}); break;
        case FillSweep::Left: portion.push_back({{box.End() - filled, {1, 0}}}); break;
        case FillSweep::Up: portion.push_back({{box.End() - filled, {0, 1}}}); break;
        case FillSweep::Clockwise: addWedges(0); break;
        case FillSweep::Anticlockwise: addWedges(1 - amount); break;
    }
}

void Painter::PaintPicture(const std::string& name, const Rect& box, PictureFit fit, const Plate& plate, Color color) {
    const Rect place = OnPixels(Pictures::Place(name, box, fit));
    if (place.IsEmpty()) return;
    const Atlas::Region* made = PictureOf(name, place.size * pixelsPerUnit);
    if (!made) return;
    const Atlas::Region& region = *made;
    if (fit == PictureFit::Contain) return PaintQuad(place, region, Shade(color));

    // Half a texel in, or the edge would fade into the atlas's gutter.
    const Vec2 inset = 0.75f / (place.size * pixelsPerUnit);
    std::vector<Corner> polygon;
    for (const Vec2 point : OutlineOf(plate, OnPixels(box), 0)) {
        // Finds where the outline's point falls within the whole picture. A picture twice as wide
        // as it is high, covering a box of 100 by 100, is placed 200 wide and starts 50 to the
        // left, so the box's sides fall at shares 0.25 and 0.75.
        const Vec2 share = glm::clamp((point - place.corner) / place.size, inset, 1.0f - inset);
        polygon.push_back({point, region.uv.corner + region.uv.size * share, Shade(color)});
    }
    Emit(polygon, region.texture);
}

void Painter::PaintSliced(const std::string& name, const Rect& box, float slice, Color color) {
    const Atlas::Region* made = PictureOf(name, Vec2(SlicedPictureSide * pixelsPerUnit));
    if (!made) return;
    const Atlas::Region& region = *made;
    // The picture is made at one fixed size whatever the box, so the rim is a share of that size:
    // a slice of 0.25 gives 16 units. In a box only 20 wide it is held to 10, or the opposite rims
    // would overlap.
    const Vec2 rim = glm::min(Vec2(slice * SlicedPictureSide), box.size * 0.5f);
    const Vec2 stops[] = {box.corner, box.corner + rim, box.End() - rim, box.End()};
    const float shares[] = {0, slice, 1 - slice, 1};
    const auto stop = [&](int x, int y) { return Vec2(stops[x].x, stops[y].y); };
    const auto uv = [&](int x, int y) { return region.uv.corner + region.uv.size * Vec2(shares[x], shares[y]); };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            PaintQuad({stop(x, y), stop(x + 1, y + 1) - stop(x, y)},
                      {region.texture, {uv(x, y), uv(x + 1, y + 1) - uv(x, y)}}, Shade(color));
}

void Painter::PaintLetters(std::span<const Paragraph::Letter> letters, Vec2 pen, const Lettering& lettering) {
    // Letters whose size keeps changing are not snapped, or they would jump from pixel to pixel as
    // they grow.
    if (lettering.madeAtSize == 0) pen = OnPixels({pen}).corner;
    // All outlines go down before any letter's face, so that an outline cannot cover the face of
    // the letter beside it.
    if (lettering.outline.a > 0) PaintGlyphs(letters, pen, lettering, true);
    PaintGlyphs(letters, pen, lettering, false);
}

void Painter::PaintGlyphs(std::span<const Paragraph::Letter> letters, Vec2 pen, const Lettering& lettering,
                          bool isOutline) {
    const float pixels = (lettering.madeAtSize > 0 ? lettering.madeAtSize : lettering.size) * pixelsPerUnit;
    const int pixelSize = std::max(RoundToInt(pixels <= DoublesUpTo ? pixels * 2 : pixels), 1);
    // Scales by the size shown, not the size made at, which lets one set of glyphs serve a
    // changing size. For 16 units at 1.5 pixels per unit, 24 pixels are doubled to 48, and each
    // glyph pixel is a third of a unit; an outline of 1 unit then thickens by 3 pixels.
    const float unitsPerPixel = lettering.size / static_cast<float>(pixelSize);
    const int thickening = isOutline ? RoundToInt(lettering.outlineWidth / unitsPerPixel) : 0;
    for (const Paragraph::Letter& letter : letters) {
        const PaintCache::Glyph& glyph = cache.GlyphOf(*lettering.font, letter.code, pixelSize, thickening);
        // A letter with its own colour keeps it. The lettering's alpha is taken out of the
        // fallback here because the next line multiplies it in for both.
        Color color = isOutline ? lettering.outline : letter.color.value_or(lettering.color.WithAlpha(1));
        color.a *= lettering.color.a;
        if (!glyph.area.IsEmpty())
            PaintQuad({pen + glyph.area.corner * unitsPerPixel, glyph.area.size * unitsPerPixel}, glyph.region,
                      Shade(color), lettering.isItalic ? ItalicLean : 0, pen.y - lettering.size / 3);
        pen.x += letter.advance * lettering.size;
    }
}

void Painter::PaintQuad(const Rect& area, const Atlas::Region& region, Vec4 color, float lean, float baseline) {
    const auto corner = [&](Vec2 share) {
        const Vec2 point = area.corner + area.size * share;
        return Corner{
            {point.x + (baseline - point.y) * lean, point.y}, region.uv.corner + region.uv.size * share, color};
    };
    const Corner quad[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    Emit(quad, region.texture);
}

const Atlas::Region* Painter::PictureOf(const std::string& name, Vec2 pixels) {
    if (wishes) {
        // Requests are noted as they come, so a picture asked for twice is added twice.
        wishes->push_back({name, pixels, look.isGrey});
        return nullptr;
    }
    const Atlas::Region& region = cache.PictureOf(name, pixels, look.isGrey);
    return region.texture == PaintList::NoTexture ? nullptr : &region;
}

Vec4 Painter::Shade(Color color) const {
    const Vec4 own = color.ToVec4();
    // Greying comes before the tint, so a tint still colours a grey widget. The clamp comes before
    // the multiplication by alpha, which keeps the colour channels from exceeding alpha, as
    // premultiplied blending expects.
    const Vec4 tinted = Vec4(look.isGrey ? Greyed(own) : Vec3(own), own.a) * look.tint.ToVec4();
    const Vec4 clamped = glm::clamp(tinted, 0.0f, 1.0f);
    return {Vec3(clamped) * clamped.a, clamped.a};
}

// Moves the edges onto pixel borders, where they are sharp. What is being turned or scaled is left to move smoothly.
Rect Painter::OnPixels(const Rect& box) const {
    if (look.toPixels.linear != glm::mat2(pixelsPerUnit)) return box;
    const auto snap = [&](Vec2 point) {
        return (glm::round(look.toPixels(point)) - look.toPixels.shift) / pixelsPerUnit;
    };
    // Both ends are snapped rather than the size, so boxes that share an edge still share it. A
    // very thin box can come out with no size, which callers check for.
    return {snap(box.corner), snap(box.End()) - snap(box.corner)};
}

std::vector<Painter::Corner> Painter::Clipped(std::span<const Corner> polygon, const HalfPlane& side) {
    std::vector<Corner> kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Corner &from = polygon[index], &to = polygon[(index + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - side.point, side.inward);
        const float toDepth = glm::dot(to.position - side.point, side.inward);
        if (fromDepth >= 0) kept.push_back(from);
        // A border crossing adds one new corner. The two depths lie on different sides here, so
        // the division below cannot be by zero: depths of 3 and -1 give t = 0.75. A corner exactly
        // on the border counts as inside.
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back(
            {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), glm::mix(from.color, to.color, t)});
    }
    return kept;
}

void Painter::Emit(std::span<const Corner> polygon, unsigned texture) {
    if (portion.empty()) return EmitWhole(polygon, texture);
    for (const std::vector<HalfPlane>& piece : portion) {
        // Each piece starts again from the whole polygon. The half-planes within a piece narrow
        // it, and the pieces add up to the portion. Cutting happens in the widget's units, before
        // the transform.
        std::vector<Corner> kept(polygon.begin(), polygon.end());
        for (const HalfPlane& side : piece) kept = Clipped(kept, side);
        EmitWhole(kept, texture);
    }
}

void Painter::EmitWhole(std::span<const Corner> polygon, unsigned texture) {
    if (wishes) return;
    scratch.clear();
    for (const Corner& corner : polygon)
        scratch.push_back({look.toPixels(corner.position), corner.uv, glm::packUnorm4x8(corner.color)});
    list.Add(scratch, texture, look.clip, targetSize);
}
