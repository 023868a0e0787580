/*
 * Keeps timed positions in strictly rising order, which lets At search by halves and divide by the
 * gap between two times.
 */
#include "engine/render/TrailPath.h"

#include <algorithm>

void TrailPath::Record(double time, Vec3 position, float span) {
    if (!points.empty() && points.back().time >= time) return;
    points.push_back({time, position});
    while (points.size() > 2 && points[1].time < time - span) points.erase(points.begin());
}

Vec3 TrailPath::At(double time) const {
    const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
    if (next == points.begin()) return points.front().position;
    if (next == points.end()) return points.back().position;

    // A Catmull-Rom curve, so that a fast swing is round even at a low frame rate.
    const auto last = next - 1;
    const Vec3 b = last->position, c = next->position;
    // The missing neighbour at an end is mirrored through the end point: with b = 2 and c = 5, a
    // becomes -1.
    const Vec3 a = last == points.begin() ? 2.0f * b - c : (last - 1)->position;
    const Vec3 d = next + 1 == points.end() ? 2.0f * c - b : (next + 1)->position;
    const float t = float((time - last->time) / (next->time - last->time));
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}
