#pragma once

#include "engine/scene/Node.h"

// The glint over an enemy that tells the player that a blow is a moment away, and can be countered.
namespace AttackFlash {

inline constexpr float Seconds = 0.3f;

void Show(Node& enemy, float height);

}  // namespace AttackFlash
