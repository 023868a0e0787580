/*
 * Maps between world and picture. The rotation's conjugate takes world vectors into the eye's
 * axes.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

Vec2 View::HalfExtent() const {
    return std::tan(glm::radians(fieldOfView) / 2) * Vec2(aspect, 1);
}

Mat4 View::ViewProjection() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, Near, Far) *
           glm::lookAtLH(eye, eye + Forward(), Up());
}

Vec3 View::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - eye);
    // The magnitude keeps a point behind the eye on its own side; the lower bound avoids dividing
    // by zero.
    const float depth = std::max(std::abs(local.z), 1e-4f);
    return {Vec2(local) / (HalfExtent() * depth) * 0.5f + 0.5f, local.z};
}

ViewRay View::ScreenToRay(Vec2 point) const {
    return {eye, glm::normalize(rotation * Vec3((point * 2.0f - 1.0f) * HalfExtent(), 1))};
}

bool View::Sees(Vec3 center, float radius) const {
    const Vec3 local = glm::conjugate(rotation) * (center - eye);
    const Vec2 half = HalfExtent();
    // The division makes this the perpendicular distance to the side planes, comparable with the
    // radius.
    const Vec2 outside = (glm::abs(Vec2(local)) - half * local.z) / glm::sqrt(half * half + 1.0f);
    return local.z > -radius && outside.x < radius && outside.y < radius;
}

Vec3 View::Focus() const {
    constexpr float ShallowestSlope = 0.3f;
    const Vec3 forward = Forward();
    // Looking level from 3 above the floor gives 3 / 0.3 = 10 ahead.
    const Vec3 point = eye + forward * ((eye.y - floorHeight) / std::max(-forward.y, ShallowestSlope));
    return {point.x, floorHeight, point.z};
}
