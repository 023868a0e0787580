#pragma once

#include <vector>

#include "base/Math.h"

// Where something has lately been.
class TrailPath {
public:
    struct Point {
        double time;
        Vec3 position;
    };

    // Adds a point, unless game time stands still, and forgets those that are no longer needed to look `span` back.
    void Record(double time, Vec3 position, float span);
    void Clear() { points.clear(); }

    bool IsEmpty() const { return points.empty(); }
    // Oldest first.
    const std::vector<Point>& Points() const { return points; }
    // On a smooth curve through the points; the nearest end outside their times. There must be a point.
    Vec3 At(double time) const;

private:
    std::vector<Point> points;
};
