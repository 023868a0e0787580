#pragma once

#include <optional>
#include <vector>

#include "engine/model/Surface.h"

// The shapes that models are made of; docs/models.md describes each. Angles are in degrees, from +Z towards +X.
namespace Shapes {

// How the rings of a round shape are cut.
struct Round {
    int sides = 8;
    float square = 0;         // 0 is an ellipse, 1 the rectangle round it
    std::optional<Vec2> arc;  // only this range of angles, as a sheet
    Vec2 ripple{0};           // every other point moves out (as a share) and up, more with each ring
    bool isOpen = false;      // no lids
};

// One ring of a loft.
struct Storey {
    float y = 0;
    Vec2 radii{0};   // along X and Z
    Vec2 centre{0};  // X and Z
};

// How a tube is swept along its path.
struct Sweep {
    int sides = 6;
    int steps = 1;         // rings from one point of the path to the next; more than 1 rounds the corners
    float thickness = 1;   // as a share of the width
    Vec3 facing{0, 0, 1};  // the way its broad side looks at the start
    bool isOpen = false;
};

Surface Loft(const std::vector<Storey>& storeys, const Round& round);
// Latitudes run from 90 at the top to -90.
Surface Ball(const Vec3& radii, int bands, const Vec2& latitudes, const Round& round);
Surface Torus(float radius, const Vec2& section, int sectionSides, const Round& round);
Surface Extrusion(const std::vector<Vec2>& outline, float depth, float bevel, float rim);
Surface Box(const Vec3& size, float bevel);
// Each point of the path is x, y, z and a radius.
Surface Tube(const std::vector<Vec4>& path, const Sweep& sweep);
// A tube that lies on a sphere round the origin, as hair on a head: longitude, latitude, distance and half width.
Surface Lock(const std::vector<Vec4>& path, const Sweep& sweep);

// Flat shapes in the XY plane, facing +Z.
Surface Patch(const std::vector<Vec2>& outline);
Surface Disc(const Vec2& radii, const Round& round);
// Each point of the path is x, y and a half width.
Surface Stroke(const std::vector<Vec3>& path, int steps);

}  // namespace Shapes
