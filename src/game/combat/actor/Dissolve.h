// Models come and go by dissolving: "_Cut" runs from 1 (hidden) to 0 (whole), behind an edge that glows.
#pragma once

#include "base/Math.h"

class ModelRenderer;

namespace Dissolve {

inline constexpr Color ArrivalEdge{0, 3, 3, 1};
inline constexpr Color DeathEdge{3, 0, 0, 1};

// How tall the fighters of the current stage can be.
float FighterHeight();

// Switches to the dissolve shader, which casts no shadow. The height is that of the model.
void Begin(ModelRenderer& model, float cut, float height);
void SetEdge(ModelRenderer& model, Color edge);
void SetCut(ModelRenderer& model, float cut);
// The model is whole, and shaded as usual again.
void End(ModelRenderer& model);

}  // namespace Dissolve
