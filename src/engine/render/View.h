#pragma once

#include "base/Math.h"

struct ViewRay {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

// Where a picture is taken from, and through what lens. Screen points run from (0, 0) at the bottom left to (1, 1).
struct View {
    static constexpr float Near = 0.5f;
    static constexpr float Far = 600;

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    // Half the width and height that are seen one unit ahead.
    Vec2 HalfExtent() const;
    Mat4 ViewProjection() const;

    // z is the distance ahead of the eye; negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    ViewRay ScreenToRay(Vec2 point) const;
    bool Sees(Vec3 center, float radius) const;
    // The point of the floor in the middle of the picture, or near the eye when looking at the horizon.
    Vec3 Focus() const;

    Vec3 eye{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 40;  // vertical, in degrees
    float aspect = 16.0f / 9;
    float floorHeight = 0;  // where shadows lie
};
