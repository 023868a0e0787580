#pragma once

#include "base/Math.h"

// Distances from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Before() const { return {left, top}; }
    Vec2 After() const { return {right, bottom}; }
    Vec2 Total() const { return Before() + After(); }
};

// An upright rectangle. On the canvas x runs right and y runs down.
struct Rect {
    Vec2 corner{0};  // top left
    Vec2 size{0};

    Vec2 End() const { return corner + size; }
    Vec2 Center() const { return corner + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }

    bool Contains(Vec2 point) const {
        return point.x >= corner.x && point.y >= corner.y && point.x < End().x && point.y < End().y;
    }
    Rect Shrunk(const Insets& by) const { return {corner + by.Before(), glm::max(size - by.Total(), 0.0f)}; }
    Rect Grown(float by) const { return {corner - by, size + 2 * by}; }
    Rect Overlap(const Rect& other) const {
        const Vec2 start = glm::max(corner, other.corner);
        return {start, glm::max(glm::min(End(), other.End()) - start, 0.0f)};
    }

    bool operator==(const Rect&) const = default;
};
