#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Math.h"

// One corner of a model's triangles, laid out so that it can be handed to the GPU as it is.
struct Vertex {
    Vec3 position{0};  // with the blend shape's weight at 0
    Vec3 normal{0, 1, 0};
    Vec3 outline{0};  // where the outline's hull moves: the same on both sides of a hard edge; 1 long for a full line
    Vec3 blend{0};    // what the blend shape adds to `position` at weight 100
    std::array<uint8_t, 3> color{255, 255, 255};
    uint8_t glow = 0;  // 0 is lit and shaded, 255 shows the colour as it is
    std::array<uint8_t, 2> bones{0, 0};
    uint8_t secondWeight = 0;  // the share of bones[1], out of 255
    uint8_t padding = 0;
};

// Indexed triangles. For corners a, b, c the vector cross(b - a, c - a) points out of the surface.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Vec3 min{0};  // the box round the vertices at rest, at both ends of the blend shape
    Vec3 max{0};

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    // Adds a transformed copy of `other`; a transform that mirrors keeps the triangles facing outwards.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1));
    void Measure();
};
