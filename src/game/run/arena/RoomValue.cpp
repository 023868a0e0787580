/*
 * Reads a room's record from data and turns tile coordinates into offsets from the room's middle.
 */
#include "game/run/arena/RoomValue.h"

void RoomValue::Describe(Schema<RoomValue>& schema) {
    schema.Field("roomSize", &RoomValue::roomSize).Field("tileSize", &RoomValue::tileSize);
    schema.Property("doors", &RoomValue::SetDoors);
}

Vec3 RoomValue::PositionOf(Coord tile) const {
    // In a room 9 wide with tiles of 3, tile 4 gives (4.5 - 4.5) * 3 = 0 and tile 0 gives -12.
    return Vec3(tile.x + 0.5f - roomSize.x / 2.0f, 0, tile.y + 0.5f - roomSize.y / 2.0f) * tileSize;
}

void RoomValue::SetDoors(const List<int>& sides) {
    for (int side = 0; side < Side::Count; ++side) arrIsDoor[side] = sides.Contains(side);
}
