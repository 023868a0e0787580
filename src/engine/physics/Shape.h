#pragma once

#include <optional>

#include "base/Math.h"

// A box with rounded edges, placed in the world. It stands for every collider: a sphere is a point with a radius, a
// capsule an upright line with a radius, and a plain box has no radius.
struct Shape {
    // Where a moving sphere first touches a shape.
    struct Touch {
        float distance;
        Vec3 point;
        Vec3 normal;
    };

    Vec3 centre{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 core{0.0f};  // half extents, less the radius
    float radius = 0.0f;

    Vec3 HalfSize() const { return core + radius; }
    Vec3 Extents() const;  // the half extents of the world-aligned box around it
    float InnerRadius() const;
    float DistanceTo(Vec3 point) const;  // 0 or less inside

    // A sphere that starts in the shape touches it at distance 0 only when it heads deeper in.
    std::optional<Touch> Sweep(Vec3 from, Vec3 unitDirection, float length, float sphereRadius) const;
};
