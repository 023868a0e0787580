/*
 * Derives every number from Bits, which advances one 64-bit state, so an extra or missing draw
 * changes all that follow.
 */
#include "base/Random.h"

// SplitMix64: the standard distributions differ between libraries, which would change a seed's run.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Below(int count) {
    // A count of 0 or less draws nothing and leaves the stream where it was.
    return count <= 0 ? 0 : static_cast<int>(Bits() % static_cast<std::uint64_t>(count));
}

float RandomStream::Fraction() {
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

Vec2 RandomStream::InCircle() {
    // Points outside the circle are redrawn, which keeps the spread even but makes the number of
    // draws vary.
    while (true)
        if (const Vec2 point{Uniform(-1, 1), Uniform(-1, 1)}; Length(point) <= 1) return point;
}

Vec3 RandomStream::InSphere() {
    while (true)
        if (const Vec3 point{Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)}; Length(point) <= 1) return point;
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}
