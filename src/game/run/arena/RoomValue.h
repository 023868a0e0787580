#pragma once

#include <array>

#include "engine/scene/Schema.h"
#include "game/core/records/SO_StageInfo.h"

class aRoom;
class Door;

// The sides of a room, as seen from above with +z at the top.
namespace Side {
inline constexpr int None = -1, Top = 0, Bottom = 1, Left = 2, Right = 3, Count = 4;
inline constexpr Coord Outward[Count] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

constexpr int Opposite(int side) {
    return side ^ 1;
}
}  // namespace Side

// Which tiles of a floor are taken. Tiles outside it count as taken.
class TileGrid {
public:
    TileGrid() = default;
    explicit TileGrid(Coord size) : size(size), taken(size.x * size.y) {}

    bool IsTaken(Coord tile) const { return !Contains(tile) || taken[tile.y * size.x + tile.x]; }
    void Take(Coord tile) {
        if (Contains(tile)) taken[tile.y * size.x + tile.x] = true;
    }

private:
    bool Contains(Coord tile) const { return tile.x >= 0 && tile.x < size.x && tile.y >= 0 && tile.y < size.y; }

    Coord size;
    List<char> taken;
};

// The record of one room: its size, its place in the tree of rooms, its doors and its state in play.
struct RoomValue {
    static void Describe(Schema<RoomValue>& schema);

    Coord CenterTile() const { return {roomSize.x / 2, roomSize.y / 2}; }
    // The middle of a tile, from the middle of the room. Tiles -1 and roomSize are the ring of walls.
    Vec3 PositionOf(Coord tile) const;

    Coord roomSize;
    float tileSize = 3;
    float objectQty = 0;
    int indexRoom = 0;
    int typeRoom = 0;
    Ref<aRoom> parentRoom;
    int indexParentDoor = Side::None;
    bool isClear = false;
    TileGrid arrTile;
    std::array<bool, Side::Count> arrIsDoor{};
    std::array<Ref<Door>, Side::Count> arrDoor;

private:
    void SetDoors(const List<int>& sides);
};
