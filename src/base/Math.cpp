/*
 * Blends, steps and rotations that need more than a line. Callers deal in degrees; radians stay
 * inside.
 */
#include "base/Math.h"

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float MoveTowards(float from, float to, float maxDistance) {
    // Returning the target itself once it is in reach prevents overshoot: from 1 to 4 by 2 gives
    // 3, then 4.
    return std::abs(to - from) <= maxDistance ? to : from + std::copysign(maxDistance, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return Distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float AngleBetween(Vec3 a, Vec3 b) {
    if (IsZero(a) || IsZero(b)) return 0;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(Normalized(a), Normalized(b)), -1.0f, 1.0f)));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 forward = rotation * Axis::Forward;
    const Vec3 right = rotation * Axis::Right;
    // A positive pitch lowers the nose, hence the minus: at 30 degrees forward.y is -0.5.
    const float pitch = glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
    const bool isVertical = std::abs(forward.y) > 0.99999f;  // yaw and roll then turn about the same axis
    // A vertical forward has no heading, so yaw is read from the right axis and takes up the whole
    // turn, leaving roll 0.
    if (isVertical) return {pitch, glm::degrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, YawOf(forward), glm::degrees(std::atan2(right.y, (rotation * Axis::Up).y))};
}

Quat Facing(Vec3 direction, Vec3 up) {
    if (IsZero(direction)) return NoRotation;
    const Vec3 forward = glm::normalize(direction);
    Vec3 right = Normalized(glm::cross(up, forward));
    // The cross product vanishes when up and forward are parallel, as when looking straight up; a
    // fixed axis then stands in.
    if (IsZero(right)) right = std::abs(forward.x) < 0.9f ? Axis::Right : Axis::Forward;
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the scaled axes and then the position, so a point is scaled, rotated and
    // moved in that order.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
