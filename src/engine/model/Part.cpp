/*
 * Reads a part from data and turns it into a surface and a placement. From lays the inherited
 * style down first and lets With read the written members over it; With also makes the variants
 * for the ends of a blend shape, so both go through the same checks. MakeSurface and Placement
 * then work from the finished part without changing it.
 */
#include "engine/model/Part.h"

#include "engine/model/Shapes.h"
#include "engine/model/Skeleton.h"

namespace {

constexpr float LayerGap = 0.005f;
constexpr int FewestSides = 3;

template <class Point>
List<Point> AtLeast(int count, const List<Point>& points, Where where) {
    // Hands the points back so that the check can wrap an argument where it is passed on.
    if (points.Count() < count) throw AssetError(where, "expected at least " + std::to_string(count) + " points");
    return points;
}

std::vector<Shapes::Storey> StoreysOf(const Part& part) {
    std::vector<Shapes::Storey> storeys;
    // A lathe is a loft with equal radii. If a part has both, the lathe's rings come first in a
    // single list.
    for (const Vec2& point : part.lathe) storeys.push_back({.y = point.y, .radii = Vec2(point.x)});
    for (List<float> numbers : part.loft) {
        if (numbers.Count() < 3) throw AssetError(part.where, "expected [y, rx, rz, z, x] for each ring of a loft");
        // Pads a short ring with zeros, on a copy of the written numbers: [1, 2, 3] becomes a ring
        // at y 1 with radii 2 and 3, centred on the axis.
        numbers.resize(5);
        // The centre is written z before x, hence the swapped indices.
        storeys.push_back({numbers[0], {numbers[1], numbers[2]}, {numbers[4], numbers[3]}});
    }
    return AtLeast<Shapes::Storey>(2, storeys, part.where);
}

}  // namespace

void Placing::Describe(Schema<Placing>& schema) {
    schema.Field("at", &Placing::at).Field("turn", &Placing::turn).Field("scale", &Placing::scale);
}

void Part::Describe(Schema<Part>& schema) {
    schema.Field("box", &Part::box).Field("ball", &Part::ball).Field("ring", &Part::ring).Field("disc", &Part::disc);
    schema.Field("lathe", &Part::lathe).Field("loft", &Part::loft).Field("extrude", &Part::extrude);
    schema.Field("tube", &Part::tube).Field("lock", &Part::lock);
    schema.Field("patch", &Part::patch).Field("stroke", &Part::stroke);
    schema.Field("parts", &Part::parts).Field("decals", &Part::decals).Field("use", &Part::use);

    schema.Field("bevel", &Part::bevel).Field("depth", &Part::depth).Field("rim", &Part::rim);
    schema.Field("bands", &Part::bands).Field("latitudes", &Part::latitudes).Field("facing", &Part::facing);
    schema.Field("square", &Part::square).Field("arc", &Part::arc).Field("ripple", &Part::ripple);
    schema.Field("sides", &Part::sides).Field("steps", &Part::steps);
    schema.Field("thickness", &Part::thickness).Field("open", &Part::open);

    schema.Field("at", &Part::at).Field("turn", &Part::turn).Field("scale", &Part::scale);
    schema.Field("axis", &Part::axis).Field("layer", &Part::layer).Field("mirror", &Part::mirror);
    schema.Field("copies", &Part::copies).Field("step", &Part::step);
    schema.Field("around", &Part::around).Field("aroundAxis", &Part::aroundAxis);
    schema.Field("level", &Part::level).Field("since", &Part::since).Field("until", &Part::until);

    schema.Field("palette", &Part::palette).Field("color", &Part::color).Field("lining", &Part::lining);
    schema.Field("fade", &Part::fade).Field("fadeFrom", &Part::fadeFrom).Field("glow", &Part::glow);
    schema.Field("smooth", &Part::smooth).Field("outline", &Part::outline);

    schema.Field("skeleton", &Part::skeleton).Field("bone", &Part::bone).Field("on", &Part::on);
    schema.Field("blend0", &Part::blend0).Field("blend100", &Part::blend100).Field("blendWeight", &Part::blendWeight);
}

Part Part::From(const Data& data, const PartStyle& inherited) {
    Part part;
    // Copies only the style half; place, shape and the other members keep their defaults and are
    // not inherited.
    static_cast<PartStyle&>(part) = inherited;
    return part.With(data);
}

Part Part::With(const Data& changes) const {
    Part part = *this;
    // Later errors about this part point to the changes rather than to the text it was copied
    // from.
    part.where = changes.where;
    Read(changes, part);
    // An arc need not close on itself, so one side is enough for it. A ring uses `arc` too but
    // still needs three sides. Members left unset pass, as their defaults are chosen per shape
    // later.
    const bool isSheet = part.arc && !part.ring;
    if (part.sides.value_or(FewestSides) < (isSheet ? 1 : FewestSides) || part.steps.value_or(1) < 1 || part.bands < 1)
        changes.Fail("this part has too few sides, steps or bands");
    return part;
}

std::optional<Surface> Part::MakeSurface() const {
    // `sides` left unset means 8 for round shapes, 6 for tubes and strokes' sweep, and 3 for
    // locks.
    const Shapes::Round round{sides.value_or(8), square, arc, ripple, open.value_or(false)};
    const Shapes::Sweep pipe{sides.value_or(6), steps.value_or(1), thickness.value_or(1), facing, open.value_or(false)};
    const Shapes::Sweep hair{sides.value_or(3), steps.value_or(2), thickness.value_or(0.5f), facing,
                             open.value_or(true)};

    // The order matters: the first shape that is set wins and the others are ignored, while a part
    // with none of them is a group.
    if (box) return Shapes::Box(*box, bevel);
    if (ball) return Shapes::Ball(*ball, bands, latitudes, round);
    if (ring) return Shapes::Torus(ring->x, {ring->y, ring->z}, bands, round);
    if (!lathe.empty() || !loft.empty()) return Shapes::Loft(StoreysOf(*this), round);
    // Without a `rim`, a bevelled extrusion gets half its depth, 0.05 for the default 0.1, and one
    // without a bevel gets all of it.
    if (!extrude.empty())
        return Shapes::Extrusion(AtLeast(3, extrude, where), depth, bevel, rim.value_or(bevel > 0 ? depth / 2 : depth));
    if (!tube.empty()) return Shapes::Tube(AtLeast(2, tube, where), pipe);
    if (!lock.empty()) return Shapes::Lock(AtLeast(2, lock, where), hair);
    if (!patch.empty()) return Shapes::Patch(AtLeast(3, patch, where));
    if (disc) return Shapes::Disc(*disc, round);
    if (!stroke.empty()) return Shapes::Stroke(AtLeast(2, stroke, where), pipe.steps);
    return std::nullopt;
}

Mat4 Part::Placement() const {
    // Indexed by Direction, so the rows must keep its order x, y, z; y leaves the shape as it was
    // made.
    constexpr Vec3 LayingDown[] = {{0, 0, -90}, {0, 0, 0}, {90, 0, 0}};
    const Vec3 lift(0, 0, LayerGap * static_cast<float>(layer));
    // The shape is laid down first, then lifted, then placed, so the lift runs along the part's
    // own Z whatever the axis, and turns and scales with the part. Layer 2 lifts by 0.01 before
    // scaling.
    return Matrix() * Compose(lift, FromEuler(LayingDown[static_cast<int>(axis)]), Vec3(1));
}
