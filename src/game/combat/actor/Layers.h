// The layers that fights are played on.
#pragma once

#include "engine/scene/Layer.h"

namespace Layers {
inline const Layer Player{"PLAYER"};
inline const Layer Enemy{"ENEMY"};
inline const Layer Projectile{"PROJECTILE"};
inline const Layer Obstacle{"OBSTACLE"};
inline const Layer Destructible{"DESTRUCTIBLE"};
inline const Layer Floor{"FLOOR"};
inline const Layer Threshold{"THRESHOLD"};  // the floor of an open doorway, which navigation crosses by a link
}  // namespace Layers
