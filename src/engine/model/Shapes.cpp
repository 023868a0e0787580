/*
 * Turns a few numbers per shape into rings, or into a flat outline, which Surface joins into
 * triangles. Round shapes take their cross-section from UnitRing, and Ball is a Loft whose storeys
 * lie on an ellipsoid. Tube and Lock smooth their path with Rounded and pass it to Swept, which
 * sets a ring square to the path at each point. Rings may shrink to a point or repeat, because
 * Surface welds equal points and drops faces without area.
 */
#include "engine/model/Shapes.h"

#include <algorithm>

namespace Shapes {
namespace {

using Ring = Surface::Ring;

float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// The X and Z of a ring's points at radius 1. A whole ring has a side, not a corner, at the front.
std::vector<Vec2> UnitRing(const Round& round) {
    // With 8 sides this is 22.5, so the points stand at 22.5, 67.5 and so on to 337.5, and the
    // side between the last and the first faces +Z.
    const float halfSide = 180.0f / static_cast<float>(round.sides);
    const Vec2 range = round.arc.value_or(Vec2(halfSide, halfSide + 360));
    std::vector<Vec2> ring;
    // An arc needs a point at both of its ends, one more than it has sides; a whole ring closes on
    // its first point.
    for (int i = 0; i < round.sides + (round.arc ? 1 : 0); ++i) {
        const float angle = glm::radians(glm::mix(range.x, range.y, Share(i, round.sides)));
        const Vec2 point(std::sin(angle), std::cos(angle));
        // Dividing by the larger coordinate pushes a point out onto the square: at 45 degrees,
        // (0.71, 0.71) becomes (1, 1) when `square` is 1, while a point on an axis stays put.
        ring.push_back(point / glm::mix(1.0f, std::max(std::abs(point.x), std::abs(point.y)), round.square));
    }
    return ring;
}

// A cubic from `from` at t = 0 to `to` at t = 1. Its slope at each end is half the step between
// that point's two neighbours, so consecutive pieces meet without a kink.
template <class Point>
Point CatmullRom(const Point& before, const Point& from, const Point& to, const Point& after, float t) {
    const Point start = (to - before) / 2.0f, end = (after - from) / 2.0f, span = to - from;
    return from + t * (start + t * (3.0f * span - 2.0f * start - end + t * (start + end - 2.0f * span)));
}

// A curve through the points, in `steps` pieces from each to the next.
template <class Point>
std::vector<Point> Rounded(const std::vector<Point>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Point> curve;
    for (int i = 0; i < last; ++i) {
        // The ends have no outer neighbour, so one is made by mirroring the inner one; the curve
        // then starts and ends along its first and last piece. With one step only t = 0 is taken,
        // which gives back the points themselves.
        const Point before = i > 0 ? points[i - 1] : 2.0f * points[0] - points[1];
        const Point after = i + 1 < last ? points[i + 2] : 2.0f * points[last] - points[i];
        for (int step = 0; step < steps; ++step)
            curve.push_back(CatmullRom(before, points[i], points[i + 1], after, Share(step, steps)));
    }
    curve.push_back(points.back());
    return curve;
}

// The way a path runs at one of its points: halfway between the pieces before and after it.
template <class Point>
Vec3 Heading(const std::vector<Point>& path, size_t i) {
    // At either end the point stands in for its missing neighbour, so that difference is zero.
    const Vec3 here(path[i]), before(path[i > 0 ? i - 1 : i]), after(path[std::min(i + 1, path.size() - 1)]);
    return Normalized(Normalized(here - before) + Normalized(after - here));
}

// `facing` made square to `heading`; any such direction if the two run the same way.
Vec3 Across(const Vec3& heading, const Vec3& facing) {
    constexpr float Parallel = 0.99f;
    // When the two are within about 8 degrees, too little of `facing` would be left after the
    // projection to give a steady direction. Swapping the axes round helps: (0, 0, 1) becomes (0,
    // 1, 0).
    const bool isAlong = std::abs(glm::dot(heading, Normalized(facing))) > Parallel;
    const Vec3 chosen = isAlong ? Vec3(facing.y, facing.z, facing.x) : facing;
    return Normalized(chosen - heading * glm::dot(heading, chosen));
}

// With `isOnSphere` the broad side looks away from the origin; otherwise it turns as little as it can.
Surface Swept(const std::vector<Vec4>& path, const Sweep& sweep, bool isOnSphere) {
    std::vector<Ring> rings;
    Vec3 facing = sweep.facing;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 centre(path[i]), heading = Heading(path, i);
        // Each ring starts from the facing of the one before, which is what keeps the tube from
        // twisting along a bend.
        facing = Across(heading, isOnSphere ? centre : facing);
        const Vec3 sideways = glm::cross(heading, facing);
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sweep.sides; ++side) {
            const float angle = glm::radians(360 * Share(side, sweep.sides));
            const Vec3 spoke = facing * std::cos(angle) * sweep.thickness + sideways * std::sin(angle);
            // The radius is smoothed along with the position and can dip below zero near a thin
            // end, which would turn the ring inside out.
            ring.push_back(centre + spoke * std::max(path[i].w, 0.0f));
        }
    }
    return Surface::FromRings(rings, sweep.isOpen ? Surface::Ends::Open : Surface::Ends::Capped);
}

// The outline with every edge moved inwards, at depth `z`.
Ring Inset(const std::vector<Vec2>& outline, float inset, float z) {
    constexpr float SharpestMitre = 0.35f;
    const size_t count = outline.size();
    float area = 0;
    for (size_t i = 0; i < count; ++i)
        area += outline[i].x * outline[(i + 1) % count].y - outline[i].y * outline[(i + 1) % count].x;
    // The sign of the area tells which way round the outline runs, so the normal points inwards
    // for either order of points.
    const auto inward = [&](size_t edge) {
        const Vec2 along = outline[(edge + 1) % count] - outline[edge];
        return Normalized(Vec3(-along.y, along.x, 0)) * glm::sign(area);
    };

    Ring ring;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 before = inward((i + count - 1) % count), after = inward(i);
        // This moves both edges at the corner by the full inset: at a square corner the divisor is
        // 1 and the point moves by `inset` along each normal, on a straight run it is 2 and the
        // point moves by `inset` once. The lower limit keeps a sharp spike from shooting far
        // across the shape.
        const Vec3 mitre = (before + after) / std::max(1 + glm::dot(before, after), SharpestMitre);
        ring.push_back(Vec3(outline[i], z) + mitre * inset);
    }
    return ring;
}

}  // namespace

Surface Loft(const std::vector<Storey>& storeys, const Round& round) {
    const std::vector<Vec2> unit = UnitRing(round);
    std::vector<Ring> rings;
    for (const Storey& storey : storeys) {
        // Must come before the new ring is added, as the count of rings is this storey's index.
        // Three storeys get 0, a half and the whole of the ripple.
        const Vec2 ripple = round.ripple * Share(static_cast<int>(rings.size()), static_cast<int>(storeys.size()) - 1);
        Ring& ring = rings.emplace_back();
        for (size_t i = 0; i < unit.size(); ++i) {
            const Vec2 moved = i % 2 == 1 ? ripple : Vec2(0);
            const Vec2 point = storey.centre + unit[i] * storey.radii * (1 + moved.x);
            ring.emplace_back(point.x, storey.y + moved.y, point.y);
        }
    }
    using enum Surface::Ends;
    // An arc is a sheet whatever `isOpen` says.
    return Surface::FromRings(rings, round.arc ? Sheet : round.isOpen ? Open : Capped);
}

Surface Ball(const Vec3& radii, int bands, const Vec2& latitudes, const Round& round) {
    std::vector<Storey> storeys;
    for (int ring = 0; ring <= bands; ++ring) {
        // Four bands from 90 to -90 give rings at 90, 45, 0, -45 and -90. At a pole the cosine is
        // all but zero, so the ring's points weld into one.
        const float latitude = glm::radians(glm::mix(latitudes.x, latitudes.y, Share(ring, bands)));
        storeys.push_back({.y = radii.y * std::sin(latitude), .radii = Vec2(radii.x, radii.z) * std::cos(latitude)});
    }
    return Loft(storeys, round);
}

Surface Torus(float radius, const Vec2& section, int sectionSides, const Round& round) {
    std::vector<Ring> rings;
    for (const Vec2& spoke : UnitRing(round)) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : UnitRing({.sides = sectionSides})) {
            const Vec2 flat = spoke * (radius + point.x * section.x);
            ring.emplace_back(flat.x, point.y * section.y, flat.y);
        }
    }
    // Repeating the first ring closes the loop: its points weld to the ones already there, so no
    // seam or lid is left.
    if (!round.arc) rings.push_back(rings.front());
    return Surface::FromRings(rings, round.arc ? Surface::Ends::Capped : Surface::Ends::Open);
}

Surface Extrusion(const std::vector<Vec2>& outline, float depth, float bevel, float rim) {
    std::vector<Ring> rings;
    // The rings run from front to back. The bevel slopes from the full outline at half the rim to
    // the inset one at half the depth; without a bevel, `rim` alone sets the thickness.
    if (bevel > 0) rings.push_back(Inset(outline, bevel, depth / 2));
    rings.push_back(Inset(outline, 0, rim / 2));
    rings.push_back(Inset(outline, 0, -rim / 2));
    if (bevel > 0) rings.push_back(Inset(outline, bevel, -depth / 2));
    Surface surface = Surface::FromRings(rings, Surface::Ends::Capped);
    // Replaces the front-to-back fade that FromRings has set.
    surface.FadeDownwards();
    return surface;
}

Surface Box(const Vec3& size, float bevel) {
    const Vec3 half = size / 2.0f;
    const auto level = [&](float y, float inset) {
        // A level has eight points, two to a corner. Where `inset` equals `bevel` each pair falls
        // together: for a size of 2 and a bevel of 0.25, the top has corners at 0.75, and the
        // level below it, at y = 0.75, has pairs such as (0.75, 1) and (1, 0.75).
        const Vec2 outer = Vec2(half.x, half.z) - inset, inner = Vec2(half.x, half.z) - bevel;
        return Ring{{inner.x, y, outer.y},   {outer.x, y, inner.y},   {outer.x, y, -inner.y}, {inner.x, y, -outer.y},
                    {-inner.x, y, -outer.y}, {-outer.x, y, -inner.y}, {-outer.x, y, inner.y}, {-inner.x, y, outer.y}};
    };
    const Ring rings[] = {level(half.y, bevel), level(half.y - bevel, 0), level(bevel - half.y, 0),
                          level(-half.y, bevel)};
    return Surface::FromRings(rings, Surface::Ends::Capped);
}

Surface Tube(const std::vector<Vec4>& path, const Sweep& sweep) {
    return Swept(Rounded(path, sweep.steps), sweep, false);
}

Surface Lock(const std::vector<Vec4>& path, const Sweep& sweep) {
    // Smoothing comes before the change to x, y and z, so that the curve bends round the sphere
    // instead of cutting through it.
    std::vector<Vec4> curve = Rounded(path, sweep.steps);
    for (Vec4& point : curve) {
        // Longitude 90, latitude 0 and distance 2 give (2, 0, 0).
        const float longitude = glm::radians(point.x), latitude = glm::radians(point.y);
        const Vec2 flat = Vec2(std::sin(longitude), std::cos(longitude)) * std::cos(latitude);
        point = Vec4(Vec3(flat.x, std::sin(latitude), flat.y) * point.z, point.w);
    }
    return Swept(curve, sweep, true);
}

Surface Patch(const std::vector<Vec2>& outline) {
    // A zero inset moves nothing and only lifts the outline into 3D at z = 0.
    return Surface::FromPolygon(Inset(outline, 0, 0));
}

Surface Disc(const Vec2& radii, const Round& round) {
    std::vector<Vec2> outline = UnitRing(round);
    // There are no further rings for the ripple to grow over, so odd points get all of it at once;
    // its upward part has no use here.
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= radii * (i % 2 == 1 ? 1 + round.ripple.x : 1);
    return Patch(outline);
}

Surface Stroke(const std::vector<Vec3>& path, int steps) {
    const std::vector<Vec3> curve = Rounded(path, steps);
    std::vector<Vec3> centres;
    for (const Vec3& point : curve) centres.emplace_back(point.x, point.y, 0);
    std::vector<Ring> rings;
    for (size_t i = 0; i < curve.size(); ++i) {
        // The third coordinate is a half width, so the heading is taken from `centres`, where it
        // is zero, and the ribbon stays in the plane.
        const Vec3 sideways = glm::cross(Heading(centres, i), Vec3(0, 0, 1)) * std::max(curve[i].z, 0.0f);
        rings.push_back({centres[i] - sideways, centres[i] + sideways});
    }
    Surface surface = Surface::FromRings(rings, Surface::Ends::Sheet);
    // A flat sheet encloses no volume from which FromRings could tell its front.
    surface.FaceTowards({0, 0, 1});
    return surface;
}

}  // namespace Shapes
