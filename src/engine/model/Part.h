#pragma once

#include <climits>
#include <optional>

#include "engine/model/Surface.h"
#include "engine/scene/Schema.h"

struct Skeleton;

// Where a part stands in its group.
struct Placing {
    static void Describe(Schema<Placing>& schema);

    Mat4 Matrix() const { return Compose(at, turn, scale); }

    Vec3 at{0};
    Quat turn = NoRotation;
    Vec3 scale{1};
};

// What a group hands down to the parts in it that do not say otherwise.
struct PartStyle {
    Data color{"#ccc"};
    Data fade;
    float fadeFrom = 0;
    std::optional<float> smooth;
    std::optional<int> sides;
    std::optional<int> steps;
    std::optional<float> thickness;
    std::optional<bool> open;
    int level = 0;
};

// One part of a model as it is written; docs/models.md explains the members.
struct Part : Placing, PartStyle {
    enum class Direction { x, y, z };

    static void Describe(Schema<Part>& schema);
    static Part From(const Data& data, const PartStyle& inherited);
    // This part with some of its members replaced.
    Part With(const Data& changes) const;

    bool IsFlat() const { return !patch.empty() || disc || !stroke.empty(); }
    // None for a group.
    std::optional<Surface> MakeSurface() const;
    Mat4 Placement() const;

    Where where;

    // Shapes
    std::optional<Vec3> box, ball, ring;
    std::optional<Vec2> disc;
    List<Vec2> lathe, extrude, patch;
    List<List<float>> loft;
    List<Vec4> tube, lock;
    List<Vec3> stroke;
    List<Data> parts, decals;
    Data use;

    // Their options
    float bevel = 0;
    float depth = 0.1f;
    std::optional<float> rim;
    int bands = 4;
    Vec2 latitudes{90, -90};
    float square = 0;
    std::optional<Vec2> arc;
    Vec2 ripple{0};
    Vec3 facing{0, 0, 1};

    // Place and copies
    Direction axis = Direction::y;
    int layer = 0;
    int copies = 1;
    Placing step;
    int around = 1;
    Direction aroundAxis = Direction::y;
    bool mirror = false;
    int since = 0;
    int until = INT_MAX;

    // Look
    Data palette, lining;
    float glow = 0;
    float outline = 1;

    // Motion
    Data bone, on, blend0, blend100;
    const Skeleton* skeleton = nullptr;
    float blendWeight = 0;
};
