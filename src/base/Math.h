// Vectors, rotations and colours. Y is up, +Z is forward, a yaw of 90 faces +X, and angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// GLM leaves a default-constructed value unset: write `Vec3 position{};` and `Quat rotation = NoRotation;`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265f;
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

// Channels run from 0 to 1; more than 1 glows.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

// The blends clamp t to 0..1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
inline Quat Slerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, Clamp01(t));
}

float MoveTowards(float from, float to, float maxDistance);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

inline float Length(Vec2 vector) {
    return glm::length(vector);
}
inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float LengthSquared(Vec3 vector) {
    return glm::dot(vector, vector);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
inline bool IsZero(Vec3 vector) {
    return LengthSquared(vector) < 1e-10f;
}
// A zero vector normalises to zero.
inline Vec3 Normalized(Vec3 vector) {
    return IsZero(vector) ? Vec3{} : glm::normalize(vector);
}
inline Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}
inline Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vec3 Level(Vec3 vector) {
    return WithY(vector, 0);
}

// 0 to 180; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);
// The heading of a direction, -180 to 180.
inline float YawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

inline Quat AroundAxis(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}
inline Quat FromYaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Axis::Up);
}
// Pitch (x, nose down), yaw (y) and roll (z): rolled first, then pitched, then turned.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
// The rotation whose forward is the direction; no rotation for a zero direction.
Quat Facing(Vec3 direction, Vec3 up = Axis::Up);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
