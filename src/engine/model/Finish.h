// The steps that turn a part's bare surface into a finished piece of mesh.
#pragma once

#include "engine/model/Mesh.h"
#include "engine/model/Palette.h"
#include "engine/model/Part.h"

namespace Finish {

// The bone of a vertex that no part has bound yet.
inline constexpr uint8_t Unbound = 255;

// Gives the surface its colours, normals and lining.
Mesh Paint(const Surface& surface, const Part& part, const Palette& palette);

// Presses flat `decals` along -Z onto `target`; their own Z becomes their height above it. Throws when one misses.
void Press(Mesh& decals, const Mesh& target, Where where);

// Binds the unbound vertices to a chain of bones, sharing those near a joint between its two sides.
void Bind(Mesh& mesh, const Skeleton& skeleton, const List<int>& chain);

}  // namespace Finish
