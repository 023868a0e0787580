/*
 * Joins meshes and measures them. Append carries positions, blends, normals and outlines through
 * the transform and renumbers the triangles; Measure has to be called again after vertices change.
 */
#include "engine/model/Mesh.h"

namespace {

// Turns a direction as a surface's normal turns, keeping its length.
Vec3 Turned(const glm::mat3& normalMatrix, const Vec3& direction) {
    return Normalized(normalMatrix * direction) * glm::length(direction);
}

}  // namespace

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals square to the surface under uneven scale; it needs a
    // transform that does not flatten an axis.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const bool isMirrored = glm::determinant(linear) < 0;
    const auto first = static_cast<uint32_t>(vertices.size());

    // `other` must not be this mesh, as the loop adds to `vertices` while it reads.
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(transform * Vec4(vertex.position, 1));
        vertex.blend = linear * vertex.blend;
        vertex.normal = Turned(normalMatrix, vertex.normal);
        vertex.outline = Turned(normalMatrix, vertex.outline);
        vertices.push_back(vertex);
    }
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (isMirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (isMirrored ? 1 : 2)]);
    }
}

void Mesh::Measure() {
    // Starts from a real vertex, so the box does not take in the origin needlessly.
    min = max = vertices.empty() ? Vec3(0) : vertices.front().position;
    for (const Vertex& vertex : vertices) {
        const Vec3 blended = vertex.position + vertex.blend;
        min = glm::min(min, glm::min(vertex.position, blended));
        max = glm::max(max, glm::max(vertex.position, blended));
    }
}
