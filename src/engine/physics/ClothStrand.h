#pragma once

#include <span>
#include <vector>

#include "base/Math.h"

// An upright capsule that a strand may not enter: the line from `a` to `b`, grown by `radius`.
struct ClothCapsule {
    Vec3 a{0};
    Vec3 b{0};
    float radius = 0;
};

// A hanging line of points moved by verlet steps: gravity, air drag, a pull back towards the way it hangs at rest, and
// capsules that push it out. Its top is held by a frame in which the strand hangs at rest along -Y. It knows nothing of
// nodes, so whatever holds the top may drive it.
class ClothStrand {
public:
    struct Settings {
        int segments = 6;
        float length = 1;            // at rest, in the top frame's units
        Vec3 gravity{0, -9.81f, 0};  // in the world
        float drag = 3;              // how fast swinging dies down, per second
        float stiffness = 4;         // how fast it returns to its rest shape, per second
        float thickness = 0.05f;     // how far it keeps from a capsule
    };

    // Hangs straight down from `top`.
    void Reset(const Settings& settings, const Mat4& top);
    // One step of `step` seconds, in which the top moved from where the last step left it to `top`. A step of 0 only
    // keeps the strand's length and its capsules, for a top that has moved between steps.
    void Step(const Settings& settings, float step, const Mat4& top, std::span<const ClothCapsule> capsules);

    bool IsEmpty() const { return points.empty(); }
    // From the top down, in the world.
    std::span<const Vec3> Points() const { return points; }
    // Where point `index` hangs at rest under `top`.
    static Vec3 RestPoint(const Settings& settings, const Mat4& top, int index);

private:
    void Constrain(const Settings& settings, const Mat4& top, std::span<const ClothCapsule> capsules);

    std::vector<Vec3> points;
    std::vector<Vec3> previous;
    float lastStep = 0;
};
