/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/run/arena/Tile.h"

REGISTER_CLASS(Tile);
