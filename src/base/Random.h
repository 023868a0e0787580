#pragma once

#include <cstdint>

#include "base/Math.h"

// A stream of random numbers that is the same on every machine for one seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    // From 0 up to, not including, count; 0 when count is 0 or less.
    int Below(int count);
    // Both ends included.
    int Between(int min, int max) { return min + Below(max - min + 1); }
    // From 0 up to, not including, 1.
    float Fraction();
    float Uniform(float min, float max) { return min + (max - min) * Fraction(); }
    Vec2 InCircle();
    Vec3 InSphere();

private:
    std::uint64_t state;
};

// The stream of the game's rules, for the main thread. Anything that is only for show (particles, shake, sound) keeps
// a RandomStream of its own, so that a run is the same with and without a window.
namespace Random {

RandomStream& Stream();
inline void Seed(std::uint64_t seed) {
    Stream() = RandomStream(seed);
}
inline int Below(int count) {
    return Stream().Below(count);
}
inline int Between(int min, int max) {
    return Stream().Between(min, max);
}
inline float Fraction() {
    return Stream().Fraction();
}
inline float Uniform(float min, float max) {
    return Stream().Uniform(min, max);
}
inline Vec2 InCircle() {
    return Stream().InCircle();
}
inline Vec3 InSphere() {
    return Stream().InSphere();
}

}  // namespace Random
