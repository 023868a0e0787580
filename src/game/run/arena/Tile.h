#pragma once

#include "engine/scene/Component.h"

// Marks a piece of ground.
class Tile : public Component {};
