/*
 * Grows a tree of rooms outward from one room, merges meshes, and in a story run starts a room's
 * fight when the player comes near. Growth runs from GenerateNextRoom through GrowBeyond, which
 * draws a child's record, tests its space against the floors already there, and either hands the
 * record to the map generator or makes the door secret. The spawn getters choose a tile and
 * SpawnAt turns it into a world position. The generator found in OnCreate is shared by the rooms
 * below it and holds the room counter, the current room and whether the doors are open.
 */
#include "game/run/arena/aRoom.h"

#include "base/Random.h"
#include "engine/model/Mesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/actor/FlagControl.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/SoundManager.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/arena/Door.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/ui/UICOMBAT.h"
#include "game/run/ui/UIStatus.h"

REGISTER_CLASS(aRoom);

namespace {

constexpr int SizeSpread = 3;  // how far a room's size may be from its parent's width
constexpr int SmallestGrownRoom = 9;
constexpr int WallsBetweenRooms = 2;
constexpr float CheckPeriod = 1;
constexpr float EntryDistance = 12;
constexpr int SmallestWave = 5;
constexpr int LargestWave = 25;
constexpr int SpawnBandWidth = 5;
constexpr int BossRowsBelowCenter = 3;
constexpr int MaxTileDraws = 200;

}  // namespace

void aRoom::Describe(Schema<aRoom>& schema) {
    schema.Field("roomValue", &aRoom::roomValue);
}

void aRoom::OnCreate() {
    mapGenerator = node->GetInParents<MapGenerator>();
}

void aRoom::OnStart() {
    if (SDB::stageGroup == StageGroup::STORY)
        CallRepeating("CheckRoomStartCombat", CheckPeriod, CheckPeriod, [this] { CheckRoomStartCombat(); });
}

// ---- Growing the tree

void aRoom::GenerateNextRoom() {
    for (int side = 0; side < Side::Count; ++side)
        if (roomValue.arrIsDoor[side] && side != roomValue.indexParentDoor) GrowBeyond(side);
}

void aRoom::GrowBeyond(int side) {
    // The child is entered from the side facing back: a room beyond Right (3) has its entrance at
    // 3 ^ 1 = 2, Left.
    RoomValue child = SettingNextRoom(Side::Opposite(side), 0);
    const Coord outward = Side::Outward[side];
    const int lengths = outward.x ? roomValue.roomSize.x + child.roomSize.x : roomValue.roomSize.y + child.roomSize.y;
    // Half of each room plus the walls: rooms 11 and 9 long with tiles of 3 stand 3 * (10 + 2) =
    // 36 apart, middle to middle.
    const float distance = roomValue.tileSize * (lengths / 2.0f + WallsBetweenRooms);
    const Vec3 center = node->Position() + Vec3(outward.x, 0, outward.y) * distance;
    if (CheckOverlapRoom(center, child)) {
        // arrDoor must be filled before growth starts, since a refused side is reached through it.
        // The child's room index is already spent by then and is not given back here.
        roomValue.arrDoor[side]->isSecret = true;
        ++mapGenerator->cCost;
    } else {
        mapGenerator->GenerateRoom(center, std::move(child));
    }
}

RoomValue aRoom::SettingNextRoom(int entrance, int typeRoom) {
    RoomValue child;
    // Both axes are drawn round the parent's width; its depth plays no part.
    child.roomSize = GetOddRandomCoord(roomValue.roomSize.x - SizeSpread, roomValue.roomSize.x + SizeSpread);
    child.tileSize = roomValue.tileSize;
    child.objectQty = roomValue.objectQty;
    child.indexRoom = mapGenerator->indexRoom++;
    child.typeRoom = typeRoom;
    child.parentRoom = this;
    child.indexParentDoor = entrance;
    // Comes last, so that the generator gets the record with its size, type and entrance filled
    // in.
    child.arrIsDoor = mapGenerator->CalcDoorCost(child);
    return child;
}

// Between two floors there must be space for both rooms' walls, corners included.
bool aRoom::CheckOverlapRoom(Vec3 center, const RoomValue& child) {
    // GrowBeyond leaves two tiles between floors. A box reaching 1.5 tiles past the child's floor
    // ends half a tile short of the parent's, so the parent itself does not count as an overlap.
    constexpr float Margin = WallsBetweenRooms - 0.5f;
    const Vec3 half = Vec3(child.roomSize.x / 2.0f + Margin, 0, child.roomSize.y / 2.0f + Margin) * child.tileSize;
    return !Physics::OverlapBox(center, WithY(half, 1), Layer("FLOOR")).empty();
}

Coord aRoom::GetOddRandomCoord(int min, int max) {
    // Setting the lowest bit makes the size odd, which gives the room a true middle tile: 10
    // becomes 11, and 9 stays 9. The minimum is applied first, so no size falls below 9.
    const auto draw = [&] { return std::max(Random::Between(min, max - 1), SmallestGrownRoom) | 1; };
    return {draw(), draw()};
}

void aRoom::DoorClose() {
    for (int side = 0; side < Side::Count; ++side)
        if (roomValue.arrDoor[side] && side != roomValue.indexParentDoor) roomValue.arrDoor[side]->isSecret = true;
}

void aRoom::Merge(const List<Ref<Node>>& meshList, Node& container) {
    const auto merged = std::make_shared<Mesh>();
    // Takes each piece from its own space to the world and on into the container's, so the merged
    // mesh stays where the pieces stood.
    const Mat4 intoContainer = glm::inverse(container.WorldMatrix());
    for (const Ref<Node>& piece : meshList) {
        merged->Append(*piece->Get<ModelRenderer>()->GetMesh(), intoContainer * piece->WorldMatrix());
        piece->Hide();
        piece->Destroy();
    }
    merged->Measure();

    // The list needs at least one piece, and each piece a ModelRenderer. Differing materials are
    // not kept apart.
    const Ref<ModelRenderer> first = meshList[0]->Get<ModelRenderer>();
    const Ref<ModelRenderer> renderer = container.Add<ModelRenderer>();
    renderer->SetMesh(merged);
    renderer->SetMaterial(first->GetMaterial());
    renderer->hasOutline = first->hasOutline;
}

// ---- In play

void aRoom::CheckRoomStartCombat() {
    // Nothing starts while the doors are shut, in the root room or in a cleared one.
    if (!mapGenerator->isDoorOpen || roomValue.indexRoom == 0 || roomValue.isClear) return;
    // Once this room is current, later polls stop here, so its wave is asked for once.
    if (mapGenerator->currentRoom == this) return;
    const Ref<Player> player = SDB::GM->currentPlayer;
    if (!player || Distance(node->Position(), player->node->Position()) >= EntryDistance) return;

    mapGenerator->currentRoom = this;
    SDB::UM->UICombat->uiStatus->StopCount("MSPEED", "IDLE");
    // FC is off while the doors shut and the wave is asked for, and on again before this method
    // returns.
    player->FC->isActive = false;
    if (SDB::SM) SDB::SM->PlaySFX(Sfx::DoorShut);
    mapGenerator->DoorOpen(false);
    SDB::GM->SpawnWithDelay(DrawWaveSize());
    player->FC->isActive = true;
}

int aRoom::DrawWaveSize() const {
    constexpr float BonusPerTile = 0.15f;
    constexpr int SmallestBonus = 6;
    constexpr int MostBelow = 3, MostAbove = 2;
    const int count = Random::Between(SDB::GetEnemyQty() - MostBelow, SDB::GetEnemyQty() + MostAbove);
    // The bonus comes in full or not at all: 17 by 17 gives 34 * 0.15 = 5.1, rounded to 5 and
    // dropped, while 19 by 19 gives 5.7, rounded to 6 and added.
    const int bonus = RoundToInt(float(roomValue.roomSize.x + roomValue.roomSize.y) * BonusPerTile);
    return std::clamp(count + (bonus >= SmallestBonus ? bonus : 0), SmallestWave, LargestWave);
}

// Every room but the root stands away from the origin, so a spawn point is placed from the room itself.
Vec3 aRoom::SpawnAt(Coord tile) const {
    // Adds only the node's position, so the points fit a room that is neither turned nor scaled.
    return node->Position() + WithY(roomValue.PositionOf(tile), roomValue.tileSize / 2);
}

// A room may have no free tile in the range; nothing ever stands on its centre.
Coord aRoom::DrawFreeTile(Coord min, Coord max) const {
    // The bound keeps a full range from looping forever. Tiles outside the floor count as taken,
    // so a range that overhangs the room costs draws but never gives a point outside.
    for (int draw = 0; draw < MaxTileDraws; ++draw) {
        const Coord tile{Random::Between(min.x, max.x), Random::Between(min.y, max.y)};
        if (!roomValue.arrTile.IsTaken(tile)) return tile;
    }
    return roomValue.CenterTile();
}

Vec3 aRoom::GetSpawnPosition() const {
    const Coord size = roomValue.roomSize;
    // Leaves out the row along each wall: in a room 11 by 11 the range is 1 to 9 both ways.
    return SpawnAt(DrawFreeTile({1, 1}, {size.x - 2, size.y - 2}));
}

Vec3 aRoom::GetSpawnBossPosition() const {
    // The tile is not checked against arrTile. In the smallest grown room, 9 deep, the middle row
    // is 4 and the boss stands on row 1, still on the floor.
    const Coord center = roomValue.CenterTile();
    return SpawnAt({center.x, center.y - BossRowsBelowCenter});
}

Vec3 aRoom::GetSpawnRightPosition() const {
    const Coord size = roomValue.roomSize;
    // In a room 11 wide the band is columns 6 to 10.
    return SpawnAt(DrawFreeTile({size.x - SpawnBandWidth, 0}, {size.x - 1, size.y - 1}));
}

Vec3 aRoom::GetSpawnLeftPosition() const {
    return SpawnAt(DrawFreeTile({0, 0}, {SpawnBandWidth - 1, roomValue.roomSize.y - 1}));
}

// The middle of a side, `beyond` tiles out from the floor's last row.
Vec3 aRoom::SpawnAtSide(int direction, int beyond) const {
    const Coord size = roomValue.roomSize;
    const Coord center = roomValue.CenterTile();
    // This order is not that of Side, where 0 is the top and 1 the bottom, so a Side value must
    // not be passed as a direction without swapping those two.
    const Coord tiles[] = {
        {center.x, -beyond}, {center.x, size.y - 1 + beyond}, {-beyond, center.y}, {size.x - 1 + beyond, center.y}};
    return SpawnAt(direction >= 0 && direction < Side::Count ? tiles[direction] : center);
}

Vec3 aRoom::GetSpawnDoorFrontPosition(int direction) const {
    return SpawnAtSide(direction, 0);
}

Vec3 aRoom::GetSpawnDoorPosition(int direction) const {
    // One tile past the last row is the ring of walls, where the doors are.
    return SpawnAtSide(direction, 1);
}

Vec3 aRoom::GetSpawnMegaPosition() const {
    // Row roomSize.y is the first past the floor, in the wall ring on the +z side.
    return SpawnAt({roomValue.CenterTile().x, roomValue.roomSize.y});
}
