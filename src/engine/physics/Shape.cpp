/*
 * Measures distances to a rounded box and sweeps spheres against it. Points and directions are
 * turned into the shape's own space, where the nearest point of the core is a plain clamp, and the
 * radius is taken off afterwards. Results go back to world space.
 */
#include "engine/physics/Shape.h"

#include <algorithm>

namespace {

constexpr float tolerance = 0.001f;
constexpr int maxAdvances = 24;

// The outward normal of the face nearest to a point on or in a box.
Vec3 NearestFace(Vec3 point, Vec3 halfSize) {
    const Vec3 depth = halfSize - glm::abs(point);
    const int axis = depth.x <= std::min(depth.y, depth.z) ? 0 : depth.y <= depth.z ? 1 : 2;
    Vec3 normal(0.0f);
    normal[axis] = point[axis] < 0.0f ? -1.0f : 1.0f;
    return normal;
}

}  // namespace

Vec3 Shape::Extents() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its reach: a core of (1, 1, 1) turned 45 degrees about Y reaches about
    // 1.41 along X.
    return glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + radius;
}

float Shape::InnerRadius() const {
    return radius + std::min({core.x, core.y, core.z});
}

float Shape::DistanceTo(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - centre);
    return glm::length(local - glm::clamp(local, -core, core)) - radius;
}

// The shape is convex, so the sphere can safely advance to the plane through the nearest point, again and again.
std::optional<Shape::Touch> Shape::Sweep(Vec3 from, Vec3 unitDirection, float length, float sphereRadius) const {
    const Vec3 start = glm::conjugate(rotation) * (from - centre);
    const Vec3 direction = glm::conjugate(rotation) * unitDirection;
    float distance = 0.0f;
    for (int advance = 0; advance < maxAdvances && distance <= length; ++advance) {
        const Vec3 point = start + direction * distance;
        const Vec3 nearest = glm::clamp(point, -core, core);
        const float away = glm::distance(point, nearest);
        // A point in the core is its own nearest point and gives no direction, so the closest face
        // supplies the normal.
        const Vec3 normal = away > tolerance ? (point - nearest) / away : NearestFace(point, core);
        const float gap = away - radius - sphereRadius;
        const float closing = -glm::dot(direction, normal);
        // A sphere that moves away or along the surface will not meet it.
        if (closing <= tolerance) break;
        if (gap <= tolerance)
            return Touch{distance, centre + rotation * (nearest + normal * radius), rotation * normal};
        // A gap of 2 closed at 0.5 per unit allows an advance of 4.
        distance += gap / closing;
    }
    return std::nullopt;
}
