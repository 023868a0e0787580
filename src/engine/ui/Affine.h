#pragma once

#include <cmath>

#include "engine/ui/Rect.h"

// Moves, turns and scales points of the plane.
struct Affine {
    glm::mat2 linear{1};
    Vec2 shift{0};

    // Scales and then turns (degrees, clockwise on screen) about `pivot`.
    static Affine About(Vec2 pivot, Vec2 scale, float degrees) {
        const float sine = std::sin(glm::radians(degrees));
        const float cosine = std::cos(glm::radians(degrees));
        const glm::mat2 linear{Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y};
        return {linear, pivot - linear * pivot};
    }

    Vec2 operator()(Vec2 point) const { return linear * point + shift; }
    Affine operator*(const Affine& inner) const { return {linear * inner.linear, (*this)(inner.shift)}; }

    // The upright rectangle around the moved one.
    Rect operator()(const Rect& rect) const {
        const Vec2 size = glm::abs(linear[0]) * rect.size.x + glm::abs(linear[1]) * rect.size.y;
        return {(*this)(rect.Center()) - size * 0.5f, size};
    }

    bool IsCollapsed() const { return std::abs(glm::determinant(linear)) < 1e-6f; }
    Affine Inverse() const {
        const glm::mat2 inverse = glm::inverse(linear);
        return {inverse, -(inverse * shift)};
    }
};
