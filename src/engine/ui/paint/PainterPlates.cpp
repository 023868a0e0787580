/*
 * Builds plates, borders and glows as filled polygons and thin bands of quads, with no texture.
 * OutlineOf traces a plate's shape at a given inset, and PaintRing fills the space between two
 * such outlines by pairing their points by index. Soft edges and glows are bands whose strength
 * fades from one outline to the other. Boxes are snapped to pixels first, and empty ones are
 * turned away before OutlineOf divides by their height.
 */
#include "engine/ui/paint/Painter.h"

namespace {

// Slanted edges fade out over this many pixels in place of anti-aliasing; upright ones lie on pixel borders.
constexpr float FringePixels = 0.8f;
// How much shorter a 45-degree cut gets for each unit that its outline moves in.
constexpr float CutShrinkage = 0.586f;
// Past about 84 pixels of radius a corner gets no more segments.
constexpr int MostArcSteps = 12;
// A glow falls quickly to this strength at this share of its size, and slowly after.
constexpr float GlowKneeStrength = 0.3f, GlowKnee = 0.4f;

}  // namespace

// Clockwise from the top left, with the same number of points at any inset.
Painter::Outline Painter::OutlineOf(const Plate& plate, const Rect& box, float inset) const {
    constexpr Vec2 Shares[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Rect inner = box.Grown(-inset);
    Outline points;
    for (int corner = 0; corner < 4; ++corner) {
        // A corner takes at most half of either side, so neighbouring corners cannot overlap.
        const float cut = std::min({plate.corners[corner], box.size.x / 2, box.size.y / 2});
        // A cut of 10 moved in by 2 becomes 8 when round and about 8.8 when straight, which keeps
        // the band even in width. A negative inset enlarges it, but a sharp corner stays sharp.
        const float radius = cut > 0 ? std::max(cut - inset * (plate.isRound ? 1 : CutShrinkage), 0.0f) : 0;
        // The step count depends on the cut and not on the inset radius; otherwise the outlines of
        // one plate would differ in length and PaintRing could not pair them. A 16 pixel cut gives
        // 4 * 1.2, rounded up to 5 steps.
        const int arcSteps = std::clamp(CeilToInt(std::sqrt(cut * pixelsPerUnit) * 1.2f), 1, MostArcSteps);
        const int steps = cut <= 0 ? 0 : plate.isRound ? arcSteps : 1;
        const Vec2 center = inner.corner + inner.size * Shares[corner] + (1.0f - 2.0f * Shares[corner]) * radius;
        for (int step = 0; step <= steps; ++step) {
            const float angle = (float(corner) + float(step) / float(std::max(steps, 1))) * Pi / 2;
            const Vec2 point = center - Vec2(std::cos(angle), std::sin(angle)) * radius;
            // The slant is the sideways distance between top and bottom: 20 moves the top 10 to
            // the right and the bottom 10 to the left. It is measured against the original box, so
            // outlines at different insets stay parallel.
            points.emplace_back(point.x + plate.slant * (box.Center().y - point.y) / box.size.y, point.y);
        }
    }
    return points;
}

// The band between two outlines, at one strength on the first and another on the second.
template <class Coloring>
void Painter::PaintRing(const Outline& from, const Outline& to, Coloring colorAt, Vec2 strengths, Edges edges) {
    // The colours are premultiplied, so scaling all four channels fades the shape without
    // darkening it.
    const auto corner = [&](Vec2 point, float strength) { return Corner{point, Vec2(0), colorAt(point) * strength}; };
    for (size_t index = 0; index < from.size(); ++index) {
        const size_t next = (index + 1) % from.size();
        const Vec2 run = glm::abs(look.toPixels.linear * (from[next] - from[index]));
        // The edge is judged after the transform, so the straight sides of a turned widget also
        // count as slanted and get their fringe. Edges of no length are skipped too.
        if (edges == Edges::Slanted && std::min(run.x, run.y) < 0.01f) continue;
        const Corner quad[] = {corner(from[index], strengths[0]), corner(from[next], strengths[0]),
                               corner(to[next], strengths[1]), corner(to[index], strengths[1])};
        Emit(quad, PaintList::NoTexture);
    }
}

void Painter::PaintGlow(const Plate& plate, const Rect& box, Color color) {
    const auto glow = [shade = Shade(plate.glow * color)](Vec2) { return shade; };
    // A glow of size 20 falls from 1 to 0.3 over its first 8 units and to 0 over the other 12. It
    // starts at the plate's edge, so nothing of it shows through a translucent plate.
    const Outline knee = OutlineOf(plate, box, -plate.glowSize * GlowKnee);
    PaintRing(OutlineOf(plate, box, 0), knee, glow, {1, GlowKneeStrength}, Edges::All);
    PaintRing(knee, OutlineOf(plate, box, -plate.glowSize), glow, {GlowKneeStrength, 0}, Edges::All);
}

void Painter::PaintPlate(const Plate& plate, const Rect& exactBox, Color color) {
    const Rect box = OnPixels(exactBox);
    if (box.IsEmpty()) return;
    if (plate.glow.a > 0 && !look.isGrey) PaintGlow(plate, box, color);

    const Vec4 start = Shade(plate.background * color), end = Shade(plate.gradient.value_or(plate.background) * color);
    // This comes after the glow, so a plate without a background can still glow.
    if (start.a <= 0 && end.a <= 0) return;
    const int axis = plate.isSideways ? 0 : 1;
    const auto colorAt = [&](Vec2 point) {
        // The clamp holds the end colours for fringe points that lie outside the box.
        return glm::mix(start, end, Clamp01((point[axis] - box.corner[axis]) / box.size[axis]));
    };
    const Outline outline = OutlineOf(plate, box, 0);
    std::vector<Corner> polygon;
    for (const Vec2 point : outline) polygon.push_back({point, Vec2(0), colorAt(point)});
    Emit(polygon, PaintList::NoTexture);
    PaintRing(outline, OutlineOf(plate, box, -FringePixels / pixelsPerUnit), colorAt, {1, 0}, Edges::Slanted);
}

void Painter::PaintBorder(const Plate& plate, const Rect& exactBox, Color color) {
    const Rect box = OnPixels(exactBox);
    if (plate.border.a <= 0 || box.IsEmpty()) return;
    const auto border = [shade = Shade(plate.border * color)](Vec2) { return shade; };
    // Rounds to whole pixels and to no less than one: a width of 1 at 1.5 pixels per unit becomes
    // 2 pixels, or 1.33 units.
    const float width = std::max(std::round(plate.borderWidth * pixelsPerUnit), 1.0f) / pixelsPerUnit;
    const float fringe = FringePixels / pixelsPerUnit;
    const Outline outer = OutlineOf(plate, box, 0), inner = OutlineOf(plate, box, width);
    PaintRing(outer, inner, border, {1, 1}, Edges::All);
    PaintRing(outer, OutlineOf(plate, box, -fringe), border, {1, 0}, Edges::Slanted);
    // The inner fringe fades towards the middle of the plate, as the one above fades outwards.
    PaintRing(inner, OutlineOf(plate, box, width + fringe), border, {1, 0}, Edges::Slanted);
}
