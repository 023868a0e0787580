/*
 * Simulates a strand as points whose speed is not stored but read from the distance between
 * `previous` and `points`. Step carries that motion on, adds gravity and the pull to rest, and
 * ends in Constrain, which restores the segment lengths and pushes points out of capsules.
 * Constrain leaves `previous` alone below the top, so its corrections count as motion in the next
 * step.
 */
#include "engine/physics/ClothStrand.h"

#include <algorithm>
#include <cmath>

namespace {
// The nearest point to `point` on the line from `a` to `b`.
Vec3 NearestOnLine(Vec3 a, Vec3 b, Vec3 point) {
    const Vec3 line = b - a;
    const float lengthSquared = glm::dot(line, line);
    // Ends that coincide would divide by zero; the capsule is then a sphere around `a`.
    if (lengthSquared == 0) return a;
    return a + line * Clamp01(glm::dot(point - a, line) / lengthSquared);
}
}  // namespace

Vec3 ClothStrand::RestPoint(const Settings& settings, const Mat4& top, int index) {
    const float along = settings.length * float(index) / float(std::max(settings.segments, 1));
    return top * Vec4(0, -along, 0, 1);
}

void ClothStrand::Reset(const Settings& settings, const Mat4& top) {
    points.resize(std::max(settings.segments, 1) + 1);
    for (int i = 0; i < int(points.size()); ++i) points[i] = RestPoint(settings, top, i);
    // Equal positions mean that the strand starts without speed.
    previous = points;
    lastStep = 0;
}

void ClothStrand::Step(const Settings& settings, float step, const Mat4& top, std::span<const ClothCapsule> capsules) {
    // Also catches a strand that was never reset, as it has no points and at least two are needed.
    if (int(points.size()) != std::max(settings.segments, 1) + 1) Reset(settings, top);
    if (step > 0) {
        // A step of another length (slow motion) scales what the last one moved.
        const float carried = lastStep > 0 ? std::exp(-settings.drag * step) * step / lastStep : 0;
        // Exponential, so that two half steps pull as far as one whole step. A stiffness of 4 over
        // 0.1 seconds closes 1 - exp(-0.4), about a third of the gap.
        const float pull = 1 - std::exp(-settings.stiffness * step);
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec3 moved = (points[i] - previous[i]) * carried;
            // Saved before the point moves, or the next step would find no motion to carry.
            previous[i] = points[i];
            points[i] += moved + settings.gravity * (step * step);
            points[i] += (RestPoint(settings, top, int(i)) - points[i]) * pull;
        }
        lastStep = step;
    }
    Constrain(settings, top, capsules);
}

// From the top down, each point keeps its distance from the one above and then leaves every capsule that it entered.
void ClothStrand::Constrain(const Settings& settings, const Mat4& top, std::span<const ClothCapsule> capsules) {
    // Measured between transformed points, so that a scale in `top` lengthens the segments too.
    const float segment = Distance(RestPoint(settings, top, 0), RestPoint(settings, top, 1));
    points[0] = previous[0] = RestPoint(settings, top, 0);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 link = points[i] - points[i - 1];
        const float length = Length(link);
        // Two points in the same place give no direction, so the lower one goes back to rest.
        points[i] = length > 0 ? points[i - 1] + link * (segment / length) : RestPoint(settings, top, int(i));
        for (const ClothCapsule& capsule : capsules) {
            const Vec3 axis = NearestOnLine(capsule.a, capsule.b, points[i]);
            const float clearance = capsule.radius + settings.thickness;
            const Vec3 out = points[i] - axis;
            const float distance = Length(out);
            // A point exactly on the axis has no way out to follow and stays. The push comes after
            // the length is set, so a link beside a capsule may differ from the segment length.
            if (distance < clearance && distance > 0) points[i] = axis + out * (clearance / distance);
        }
    }
}
