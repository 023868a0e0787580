#pragma once

#include "engine/scene/Component.h"
#include "game/run/arena/RoomValue.h"

class MapGenerator;

// One room of the arena. It grows its neighbours while the map is made, offers spawn points, and in a story run starts
// its own fight when the player walks in.
class aRoom : public Component {
public:
    static void Describe(Schema<aRoom>& schema);

    // ---- Growing the tree

    void GenerateNextRoom();
    RoomValue SettingNextRoom(int entrance, int typeRoom);
    static bool CheckOverlapRoom(Vec3 center, const RoomValue& child);
    static Coord GetOddRandomCoord(int min, int max);
    // Makes every door but the entrance secret.
    void DoorClose();
    // Replaces the pieces by one mesh on the container, in the first piece's material.
    static void Merge(const List<Ref<Node>>& meshList, Node& container);

    // ---- In play

    void CheckRoomStartCombat();
    int DrawWaveSize() const;

    // Spawn points in the world, half a tile above the floor. Directions are 0 bottom, 1 top, 2 left and 3 right; any
    // other gives the room's middle.
    Vec3 GetSpawnPosition() const;
    Vec3 GetSpawnBossPosition() const;
    Vec3 GetSpawnRightPosition() const;
    Vec3 GetSpawnLeftPosition() const;
    Vec3 GetSpawnDoorFrontPosition(int direction) const;
    Vec3 GetSpawnDoorPosition(int direction) const;
    Vec3 GetSpawnMegaPosition() const;

    RoomValue roomValue;

private:
    void OnCreate() override;
    void OnStart() override;

    void GrowBeyond(int side);
    Vec3 SpawnAt(Coord tile) const;
    Vec3 SpawnAtSide(int direction, int beyond) const;
    Coord DrawFreeTile(Coord min, Coord max) const;

    Ref<MapGenerator> mapGenerator;
};
