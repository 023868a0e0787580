// The layout of an arena: its rooms, their sizes and their doors.
#include "game/run/arena/MapGenerator.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "engine/navigation/NavSurface.h"
#include "game/core/hub/SDB.h"
#include "game/run/LogManager.h"

REGISTER_CLASS(MapGenerator);

namespace {

// The 3 by 3 block that MarkTileDoorPath keeps free in the middle just fits into this.
constexpr int SmallestRoom = 3;
constexpr Coord StudioSize{15, 15};
constexpr int StudioObjects = 15;

// The tower's room by the floor from which it holds, highest first.
constexpr struct {
    int floor;
    Coord size;
} TowerRooms[] = {{90, {17, 17}}, {80, {13, 19}}, {70, {19, 13}}, {60, {15, 15}}, {50, {11, 17}},
                  {40, {17, 11}}, {35, {13, 13}}, {30, {9, 15}},  {25, {15, 9}},  {20, {11, 11}},
                  {15, {7, 13}},  {10, {13, 7}},  {0, {9, 9}}};

// Both corners are included.
void TakeBlock(TileGrid& grid, Coord min, Coord max) {
    for (int y = min.y; y <= max.y; ++y)
        for (int x = min.x; x <= max.x; ++x) grid.Take({x, y});
}

}  // namespace

void Parts::Describe(Schema<Parts>& schema) {
    schema.Field("ratio", &Parts::ratio).Field("piece", &Parts::piece).Field("model", &Parts::model);
}

void PartsList::Describe(Schema<PartsList>& schema) {
    schema.Field("listGround", &PartsList::listGround).Field("listWall", &PartsList::listWall);
    schema.Field("listDoor", &PartsList::listDoor).Field("listObject", &PartsList::listObject);
    schema.Field("listLedge", &PartsList::listLedge).Field("backdrop", &PartsList::backdrop);
    schema.Field("sky", &PartsList::sky).Field("motes", &PartsList::motes);
}

void MapGenerator::Describe(Schema<MapGenerator>& schema) {
    using M = MapGenerator;
    schema.Field("roomValue", &M::roomValue).Field("customMapList", &M::customMapList);
    schema.Field("partsLists", &M::partsLists).Field("wallHeight", &M::wallHeight);
    schema.Field("navMeshSurface0", &M::navMeshSurface0).Field("navMeshSurface1", &M::navMeshSurface1);
    schema.Field("centerPiece", &M::centerPiece)
        .Field("centerSky", &M::centerSky)
        .Field("centerMotes", &M::centerMotes);
    schema.Field("mapIndicator", &M::mapIndicator).Field("moteField", &M::moteField);
    schema.Operation("ShowMap", &M::ShowMap).Operation("HideMap", &M::HideMap).Operation("DoorOpen", &M::DoorOpen);
}

void MapGenerator::OnCreate() {
    if (moteField) moteField->look = centerMotes;
    MapGenerateRuntime();
}

void MapGenerator::MapGenerateRuntime() {
    indexMap = SDB::GetMapIndex();
    if (indexMap < 0) return GenerateCustomMap();
    // The budget must be set before GenerateTree, whose ClearMap copies it into cCost.
    oCost = SDB::cStageInfo->oCost;
    roomValue.roomSize = GetRoomSize();
    roomValue.objectQty = float(SDB::cStageInfo->objectQty);
    GenerateTree();
    InitMaterials();
}

// With no door budget the studio gets a single room without doors, whatever the stage.
void MapGenerator::MapGenerateRuntimeInStudio(int mapIndex) {
    indexMap = mapIndex;
    oCost = 0;
    roomValue.roomSize = StudioSize;
    roomValue.objectQty = StudioObjects;
    MapGenerate();
    InitMaterials();
}

void MapGenerator::MapGenerate() {
    GenerateTree();
    DoorOpen(true);
}

void MapGenerator::GenerateCustomMap() {
    ClearMap();
    // Hand-made maps have negative indices: -1 is entry 0 of the list, -2 is entry 1.
    currentRoom = customMapList[-indexMap - 1].Create(node)->Get<aRoom>();
    // The room's record comes with its template, but the grid is worked out here because
    // GenerateObject does not run for such a map.
    currentRoom->roomValue.arrTile = MarkTileDoorPath(currentRoom->roomValue);
    currentRoom->node->Show();
    BakeRuntime();
}

// Nodes go only at the end of the frame, so they are hidden too, or the next layout would run into them.
void MapGenerator::ClearMap() {
    // A generated layout hangs under `map`; a hand-made one has only its room's node, so that is
    // removed when `map` is empty.
    if (const Ref<Node> old = map ? map : currentRoom ? currentRoom->node : nullptr) {
        old->Hide();
        old->Destroy();
    }
    map = {};
    rooms = {};
    mapIndicators = {};
    indexRoom = 0;
    cCost = oCost;
    isDoorOpen = false;
}

// One bake covers the whole tree, so it waits until the last room stands. GenerateRoom moves
// currentRoom on to the room it is building, hence the return to the root at the end.
void MapGenerator::GenerateTree() {
    ClearMap();
    map = Node::Create("MAP", node);
    GenerateRoom({}, roomValue);
    BakeRuntime();
    currentRoom = rooms[0];
}

// The building steps read currentRoom, so it is set before them, and the record must be stored
// before they look at sizes and doors. Only the root gets its index and doors here; a later record
// must bring its own, because its index is used as the key in `rooms`.
void MapGenerator::GenerateRoom(Vec3 position, RoomValue record) {
    const Ref<Node> roomNode = Node::Create(fmt::format("ROOM{}", indexRoom - 1), map);
    roomNode->SetLayer(Layer("FLOOR"));
    const Ref<aRoom> room = currentRoom = roomNode->Add<aRoom>();
    if (indexRoom == 0) {
        record.indexRoom = indexRoom++;
        record.arrIsDoor = CalcDoorCost(record);
    }
    rooms[record.indexRoom] = room;
    room->roomValue = std::move(record);

    GenerateGround();
    GenerateWall();
    GenerateLedge();
    GenerateObject();
    roomNode->SetPosition(position);

    // Read before the next rooms are made, so it tells what was left of the budget when this room
    // was built.
    const bool isBudgetSpent = cCost <= 0;
    room->GenerateNextRoom();
    if (isBudgetSpent) currentRoom->DoorClose();
}

Coord MapGenerator::GetRoomSize() const {
    if (SDB::stageType == StageType::LEGEND) {
        // The first row whose floor is not above this one wins: a rewardWave of 36 gives floor 37,
        // which passes over 40 and takes the 13 by 13 room of row 35. The closing row of 0 ensures
        // a match for every floor from 0 up.
        const int floor = InstanceOf<LogManager>()->rewardWave + 1;
        return std::ranges::find_if(TowerRooms, [&](const auto& room) { return floor >= room.floor; })->size;
    }
    // Doors and lanes need a middle tile, so an even size is rounded up.
    const Coord size = SDB::cStageInfo->roomSize;
    // Setting the lowest bit turns 8 into 9 and leaves 9 alone; a size of 2 is first raised to 3.
    return {std::max(size.x, SmallestRoom) | 1, std::max(size.y, SmallestRoom) | 1};
}

// The parent's door is marked first and costs nothing. Then up to Side::Count sides are drawn, and
// a side that already has a door uses up the draw but no budget. With 2 left, the draws Left,
// Left, Top open two doors and stop at 0.
std::array<bool, Side::Count> MapGenerator::CalcDoorCost(const RoomValue& record) {
    std::array<bool, Side::Count> isDoor{};
    if (record.indexParentDoor != Side::None) isDoor[record.indexParentDoor] = true;
    for (int draw = 0; draw < Side::Count && cCost > 0; ++draw)
        if (!std::exchange(isDoor[Random::Below(Side::Count)], true)) --cCost;
    return isDoor;
}

// Keeps objects off the middle and off a lane two tiles wide to each door. With the centre at (4,
// 4) of a 9 by 9 room, the block covers 3 to 5 both ways and a top door takes x 4 to 5, y 4 to 8.
// The size must be odd for twice the centre to be the last tile. CT keeps the bottom lane free
// even without a door.
TileGrid MapGenerator::MarkTileDoorPath(const RoomValue& record) {
    TileGrid grid(record.roomSize);
    const auto [cx, cy] = record.CenterTile();
    TakeBlock(grid, {cx - 1, cy - 1}, {cx + 1, cy + 1});
    if (record.arrIsDoor[Side::Top]) TakeBlock(grid, {cx, cy}, {cx + 1, 2 * cy});
    if (record.arrIsDoor[Side::Bottom] || SDB::stageType == StageType::CT) TakeBlock(grid, {cx - 1, 0}, {cx, cy});
    if (record.arrIsDoor[Side::Left]) TakeBlock(grid, {0, cy}, {cx, cy + 1});
    if (record.arrIsDoor[Side::Right]) TakeBlock(grid, {cx, cy - 1}, {2 * cx, cy});
    return grid;
}

// The last entry also takes a draw beyond its ratio.
int MapGenerator::GetRandomIndex(const List<Parts>& list) {
    // With ratios 60, 90 and 100, a draw of 75 passes the first entry and stops at the second. An
    // empty list also yields 0, so Pick needs a list with at least one entry.
    const float draw = Random::Uniform(1, 100);
    int index = 0;
    while (index + 1 < list.Count() && list[index].ratio < draw) ++index;
    return index;
}
