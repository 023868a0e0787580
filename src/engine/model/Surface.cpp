/*
 * Builds triangles from rings or a polygon. Points go through AddPoint, which welds near-equal
 * ones, and faces through AddFace, which drops those without area; together they let a ring
 * collapse to a point and still join up. Winding is settled only once the faces are there: by
 * enclosed volume for rings, by a given direction for polygons.
 */
#include "engine/model/Surface.h"

#include <algorithm>

namespace {

constexpr float WeldDistance = 1e-5f;
// Compared with the length of a normal, which is twice the area.
constexpr float NoArea = 1e-9f;

}  // namespace

Surface Surface::FromRings(std::span<const Ring> rings, Ends ends) {
    Surface surface;
    const int lastRing = static_cast<int>(rings.size()) - 1;
    std::vector<std::vector<int>> loops(rings.size());
    for (int ring = 0; ring <= lastRing; ++ring) {
        const float along = static_cast<float>(ring) / static_cast<float>(lastRing);
        for (const Vec3& position : rings[ring]) loops[ring].push_back(surface.AddPoint(position, along));
    }

    // The first ring sets the count for all, so a ring that shrinks to a point still has to list
    // that point as many times.
    const size_t count = loops.front().size();
    const size_t sides = ends == Ends::Sheet ? count - 1 : count;
    for (int band = 0; band < lastRing; ++band) {
        const std::vector<int>& from = loops[band];
        const std::vector<int>& to = loops[band + 1];
        for (size_t i = 0; i < sides; ++i) {
            const size_t next = (i + 1) % count;
            // The two halves are cut along opposite diagonals, which keeps a symmetrical shape symmetrical.
            const bool isFirstHalf = i < sides / 2;
            surface.AddFace(from[i], from[next], isFirstHalf ? to[next] : to[i], band);
            surface.AddFace(isFirstHalf ? from[i] : from[next], to[next], to[i], band);
        }
    }
    if (ends == Ends::Capped) {
        // The two lids look opposite ways, so the first loop is filled in reverse to wind like the
        // rest. Each lid takes the band next to it.
        surface.Fill({loops.front().rbegin(), loops.front().rend()}, 0);
        surface.Fill(loops.back(), lastRing - 1);
    }
    surface.FaceOutwards();
    return surface;
}

Surface Surface::FromPolygon(const Ring& polygon) {
    Surface surface;
    std::vector<int> loop;
    for (const Vec3& position : polygon) loop.push_back(surface.AddPoint(position, 0));
    surface.FadeDownwards();
    surface.Fill(loop, 0);
    surface.FaceTowards({0, 0, 1});
    return surface;
}

void Surface::FadeDownwards() {
    const auto [bottom, top] = std::ranges::minmax(points, {}, [](const Point& point) { return point.position.y; });
    // The lower limit avoids dividing by zero when all points are level.
    const float height = std::max(top.position.y - bottom.position.y, WeldDistance);
    for (Point& point : points) point.along = (top.position.y - point.position.y) / height;
}

Vec3 Surface::Normal(const Face& face) const {
    const auto [a, b, c] = face.corners;
    return glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
}

void Surface::FaceTowards(const Vec3& direction) {
    for (Face& face : faces)
        if (glm::dot(Normal(face), direction) < 0) std::swap(face.corners[1], face.corners[2]);
}

// Returns the earlier point if one is close enough, and that point keeps its own `along`. A ring
// repeated to close a loop therefore keeps the values of its first use.
int Surface::AddPoint(const Vec3& position, float along) {
    for (size_t i = 0; i < points.size(); ++i)
        if (glm::distance(points[i].position, position) < WeldDistance) return static_cast<int>(i);
    points.push_back({position, along});
    return static_cast<int>(points.size()) - 1;
}

void Surface::AddFace(int a, int b, int c, int band) {
    const Face face{{a, b, c}, band};
    if (glm::length(Normal(face)) > NoArea) faces.push_back(face);
}

// Clips ears, the one with the shortest cut first, so that a loop may be concave and slivers are rare.
void Surface::Fill(std::vector<int> loop, int band) {
    // A collapsed ring repeats one index; what is left is too short to fill and yields no faces.
    loop.erase(std::unique(loop.begin(), loop.end()), loop.end());
    Vec3 facing(0);
    // The sum of a fan's normals gives the side the loop faces even if it is concave, as triangles
    // outside the outline count negatively.
    for (size_t i = 1; i + 1 < loop.size(); ++i) facing += Normal({{loop[0], loop[i], loop[i + 1]}, band});
    const auto turnsLeft = [&](int a, int b, int c) { return glm::dot(Normal({{a, b, c}, band}), facing) > 0; };

    while (loop.size() >= 3) {
        const auto corner = [&](size_t i) { return loop[i % loop.size()]; };
        size_t best = 0;
        float shortestCut = INFINITY;
        for (size_t i = 0; i < loop.size(); ++i) {
            const int a = corner(i), b = corner(i + 1), c = corner(i + 2);
            // The test is strict, so the triangle's own corners, which span no area with its
            // edges, do not count as inside.
            const auto isInside = [&](int p) { return turnsLeft(a, b, p) && turnsLeft(b, c, p) && turnsLeft(c, a, p); };
            const float cut = glm::distance(points[a].position, points[c].position);
            // Skips a corner that has a longer cut, bends inwards or has another point of the loop
            // within it.
            if (cut >= shortestCut || !turnsLeft(a, b, c) || std::ranges::any_of(loop, isInside)) continue;
            best = i;
            shortestCut = cut;
        }
        // If no corner passed, `best` is still 0 and that one is cut anyway, so each turn shortens
        // the loop and the filling ends.
        AddFace(corner(best), corner(best + 1), corner(best + 2), band);
        // Removes the middle corner of the ear. With four points and `best` 3, the ear is 3, 0, 1
        // and point 0 goes.
        loop.erase(loop.begin() + static_cast<std::ptrdiff_t>((best + 1) % loop.size()));
    }
}

// A surface that encloses a negative volume is inside out.
void Surface::FaceOutwards() {
    Vec3 centre(0);
    for (const Point& point : points) centre += point.position / static_cast<float>(points.size());
    float volume = 0;
    // Each term is six times the volume of the tetrahedron between a face and the centre, positive
    // when the face looks away from it. A flat surface sums to about zero, so its winding has to
    // be set by FaceTowards.
    for (const Face& face : faces) volume += glm::dot(Normal(face), points[face.corners[0]].position - centre);
    if (volume >= 0) return;
    for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
}
