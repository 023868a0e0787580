#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/View.h"

class Material;
struct Mesh;

// A mesh as it stands this frame.
struct PlacedMesh {
    const Mesh& mesh;
    Mat4 transform{1};
    std::span<const Mat4> skin{};
    float blendWeight = 0;  // 0 to 100

    // The same shape as a rigid mesh, in the space before `transform`.
    Mesh Bake() const;
    // Where a vertex is in the world.
    Vec3 VertexAt(size_t index) const;
};

// The colour of something see-through: at `additive` 0 it covers what is behind it, at 1 it adds its light.
struct Tint {
    Color color{1, 1, 1, 1};
    float additive = 0;
};

// One frame's triangles, in world space and grouped by material. It needs no GL.
//
// A software renderer pays dearly for each triangle and draw, so the work is done here instead: meshes are skinned,
// what faces away is dropped or turned into the outline, and everything with equal materials shares one draw.
class DrawList {
public:
    struct Corner {
        Vec3 position;
        Vec3 normal;
        float glow;  // for sprites, how additive
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };
    struct Batch {
        const Material* material;  // must last until the list is painted
        std::vector<uint32_t> indices;
    };
    // One rung of a ribbon: `left` lies along the top of the sprite, `right` along its bottom.
    struct Rung {
        Vec3 left;
        Vec3 right;
        Tint tint;
    };

    // Empties the list, keeping its memory.
    void Begin(const View& newView);
    const View& GetView() const { return view; }

    // Returns false, having added nothing, when the mesh is out of sight.
    bool AddMesh(const PlacedMesh& placed, const Material& material, bool hasOutline = true);
    // A mesh in one see-through colour, among the sprites; `swell` grows it along its outline.
    void AddShell(const PlacedMesh& placed, const Tint& tint, float swell);
    // The shape of a mesh, for a material that is shown only behind other things.
    void AddSilhouette(const PlacedMesh& placed, const Material& material);
    // A quad reaching `right` and `up` from its centre in both directions.
    void AddSprite(Sprite sprite, Vec3 center, Vec3 right, Vec3 up, const Tint& tint);
    void AddRibbon(Sprite sprite, std::span<const Rung> rungs);
    // A rung across `direction` that faces the eye.
    Rung FacingRung(Vec3 point, Vec3 direction, float width, const Tint& tint) const;
    // A dark blot on the floor under `position`, smaller and fainter the higher that is.
    void AddShadow(Vec3 position, float radius);
    void AddSky(const Material& material);

    std::span<const Corner> Corners() const { return corners; }
    std::span<const Batch> Batches() const { return batches; }
    int TriangleCount() const;

    // As a share of the picture's height, so that a line is as thick near and far. Begin resets it.
    float outlineWidth = 0;

private:
    std::vector<uint32_t>& IndicesOf(const Material& material);
    bool Place(const PlacedMesh& placed);
    void AddQuad(const Material& material, Sprite sprite, Vec3 center, Vec3 right, Vec3 up, const Tint& tint);
    template <class MakeCorner>
    void AddFaces(const Mesh& mesh, bool areFront, std::vector<uint32_t>& indices, MakeCorner makeCorner);

    View view;
    std::vector<Corner> corners;
    std::vector<Batch> batches;

    // Of the mesh being added.
    std::vector<Mat4> bones;
    std::vector<Vec3> positions;
    std::vector<uint8_t> isFront;
    std::vector<uint32_t> cornerOfVertex;
};
