// Building one room out of pieces, round the origin, and baking the navigation meshes.
#include "base/Random.h"
#include "engine/model/Mesh.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "game/core/hub/SDB.h"
#include "game/run/arena/Door.h"
#include "game/run/arena/MapGenerator.h"

namespace {

constexpr const char* WallNames[Side::Count] = {"WALL_TOP", "WALL_BOTTOM", "WALL_LEFT", "WALL_RIGHT"};
constexpr int AllSides = -1;
constexpr float FloorThickness = 1.1f;  // in tiles
constexpr float ObjectsPerTile = 0.1f;
constexpr int WallTiles = 2;         // the walls add a tile at each end of a row of floor
constexpr float BackdropTiles = 11;  // the width, with its walls, of the room that a backdrop is modelled for
constexpr int ObjectArea = 3;
constexpr float BakeDelay = 1;

Ref<Node> MakeContainer(const char* name, const char* layer, Node& parent) {
    const Ref<Node> container = Node::Create(name, &parent);
    container->SetLayer(Layer(layer));
    return container;
}

void AddBox(Node& node, Vec3 center, Vec3 size) {
    const Ref<BoxCollider> box = node.Add<BoxCollider>();
    box->SetCentre(center);
    box->SetSize(size);
}

bool RunsAlongX(int side) {
    return side == Side::Top || side == Side::Bottom;
}

// Lies one step outside the floor: with the centre at 4 and tiles 0 to 8, the right side gives x 9
// and the left side x -1.
Coord MiddleCell(const RoomValue& room, int side) {
    const Coord center = room.CenterTile();
    return {center.x + Side::Outward[side].x * (center.x + 1), center.y + Side::Outward[side].y * (center.y + 1)};
}

// The corners belong to the top and bottom rows.
List<Coord> CellsOf(const RoomValue& room, int side) {
    const Coord middle = MiddleCell(room, side);
    List<Coord> cells;
    // For a 9 by 9 room the top and bottom get 11 cells each and the left and right 9 each, so the
    // ring has 40 cells and none twice.
    if (RunsAlongX(side))
        for (int x = -1; x <= room.roomSize.x; ++x) cells.push_back({x, middle.y});
    else
        for (int y = 0; y < room.roomSize.y; ++y) cells.push_back({middle.x, y});
    return cells;
}

// The walls' soft shadow, painted into the floor's outermost corners.
void ShadeRim(ModelRenderer& ground, const RoomValue& room) {
    constexpr float Shade = 0.58f;
    // The limit lies just inside the floor's edge, which is half a tile beyond the outermost tile
    // centres. With 9 tiles of size 2 it is 8 + 0.98 = 8.98 against an edge at 9, so only vertices
    // on the edge darken.
    const Vec3 rim = -room.PositionOf({0, 0}) + room.tileSize * 0.49f;
    // The shading is done on a copy, which then replaces the renderer's mesh; the mesh it held
    // before stays unchanged.
    Mesh mesh = *ground.GetMesh();
    for (Vertex& vertex : mesh.vertices)
        if (std::abs(vertex.position.x) > rim.x || std::abs(vertex.position.z) > rim.z)
            for (uint8_t& channel : vertex.color) channel = uint8_t(channel * Shade);
    ground.SetMesh(std::make_shared<Mesh>(std::move(mesh)));
}

// Counts tries, not objects. SC takes the configured quantity; the other listed types get one try
// for ten tiles, rounded down, so 9 by 9 gives 8.
int ObjectAttempts(const RoomValue& room) {
    switch (SDB::stageType) {
        case StageType::SC: return int(room.objectQty);
        case StageType::WAVE:
        case StageType::WIPEOUT:
        case StageType::LEGEND:
        case StageType::CW:
        case StageType::CT:
        case StageType::TRIAL: return int(float(room.roomSize.x * room.roomSize.y) * ObjectsPerTile);
        default: return 0;
    }
}

}  // namespace

// Pieces come out hidden: callers show doors, backdrops and objects themselves and hand the rest
// to aRoom::Merge. The position is local, so the parent has to sit at the middle of the room. A
// piece with a model name needs a ModelRenderer on its template.
Ref<Node> MapGenerator::PlacePiece(const Parts& parts, Coord tile, Node& parent) const {
    const Ref<Node> placed = parts.piece.CreateHidden(&parent);
    if (!parts.model.empty()) placed->Get<ModelRenderer>()->SetModel(parts.model);
    placed->SetLocalPosition(CoordToPosition(tile.x, tile.y));
    placed->SetLocalScale(currentRoom->roomValue.tileSize);
    return placed;
}

void MapGenerator::GenerateGround() {
    const RoomValue& room = currentRoom->roomValue;
    const Ref<Node> ground = MakeContainer("GROUND", "FLOOR", *currentRoom->node);
    List<Ref<Node>> pieces;
    for (int y = 0; y < room.roomSize.y; ++y)
        for (int x = 0; x < room.roomSize.x; ++x)
            pieces.push_back(PlacePiece(Pick(partsLists[indexMap].listGround), {x, y}, *ground));
    // The container has no renderer of its own until the merge, so the rim can be shaded only
    // afterwards.
    aRoom::Merge(pieces, *ground);
    ShadeRim(*ground->Get<ModelRenderer>(), room);
    // The box sits on the room's own node, centred on its origin, so the floor's top lies 0.55 of
    // a tile above it.
    AddBox(*currentRoom->node, {}, Vec3(room.roomSize.x, FloorThickness, room.roomSize.y) * room.tileSize);
}

void MapGenerator::GenerateWall() {
    const Ref<Node> walls = MakeContainer("WALL", "OBSTACLE", *currentRoom->node);
    for (int side = 0; side < Side::Count; ++side) GenerateWallSide(side, *walls);
    // Hiding comes after all sides are built, because WallHide finds each side by name and
    // switches off its merged renderer.
    if (SDB::stageType == StageType::EVADE) WallHide(AllSides);
    if (SDB::stageType == StageType::MEGA) WallHide(Side::Top);  // the boss stands there
}

void MapGenerator::GenerateWallSide(int side, Node& walls) {
    RoomValue& room = currentRoom->roomValue;
    const Ref<Node> container = MakeContainer(WallNames[side], "OBSTACLE", walls);
    List<Ref<Node>> pieces;
    for (const Coord cell : CellsOf(room, side)) {
        // The middle cell of a side with a door gets the door in place of a wall piece.
        if (!room.arrIsDoor[side] || cell != MiddleCell(room, side)) {
            pieces.push_back(PlacePiece(Pick(partsLists[indexMap].listWall), cell, *container));
            continue;
        }
        // The door hangs beside the side's container, not in it, so it is left out of the merge
        // and stays visible when WallHide switches that side off.
        const Ref<Node> door = PlacePiece(Pick(partsLists[indexMap].listDoor), cell, walls);
        // A door's passage runs along z, so those on the left and right need a quarter turn.
        if (!RunsAlongX(side)) door->SetYaw(90);
        door->Show();
        room.arrDoor[side] = door->Get<Door>();
        // SetLink collapses the new link, so the rooms stay unjoined for walkers until
        // DoorOpen(true).
        room.arrDoor[side]->SetLink(door->Add<NavLink>());
    }
    aRoom::Merge(pieces, *container);
    AddWallColliders(side, *container);
}

// One box for a whole side, or one on each hand of its door.
void MapGenerator::AddWallColliders(int side, Node& container) {
    const RoomValue& room = currentRoom->roomValue;
    const Vec3 along = RunsAlongX(side) ? Axis::Right : Axis::Forward;
    const int length = RunsAlongX(side) ? room.roomSize.x : room.roomSize.y;
    const auto add = [&](float shift, int tiles) {
        const Vec3 center = room.PositionOf(MiddleCell(room, side)) + (Axis::Up + along * shift) * room.tileSize;
        // The box is one tile thick, wallHeight tiles high and `tiles` long, since the base of 1
        // already counts for one tile of the length.
        AddBox(container, center, (Vec3(1, wallHeight, 1) + along * float(tiles - 1)) * room.tileSize);
    };
    if (!room.arrIsDoor[side]) return add(0, length + WallTiles);
    // For a length of 9, half is 4 and the boxes are centred 2.5 tiles to each hand. They cover
    // 0.5 to 4.5 tiles from the middle and leave a gap one tile wide for the door. This too relies
    // on an odd length.
    const int half = length / 2;
    for (const float hand : {-0.5f, 0.5f}) add(hand * float(half + 1), half);
}

void MapGenerator::WallHide(int index) {
    for (int side = 0; side < Side::Count; ++side)
        if (index == side || index == AllSides)
            currentRoom->node->FindNode(WallNames[side])->Get<ModelRenderer>()->SetEnabled(false);
}

void MapGenerator::GenerateLedge() {
    const PartsList& parts = partsLists[indexMap];
    const Ref<Node> ledge = Node::Create("LEDGE", currentRoom->node);
    List<Ref<Node>> pieces;
    for (int side = 0; side < Side::Count; ++side)
        for (const Coord cell : CellsOf(currentRoom->roomValue, side))
            pieces.push_back(PlacePiece(Pick(parts.listLedge), cell, *ledge));
    aRoom::Merge(pieces, *ledge);

    const Coord size = currentRoom->roomValue.roomSize;
    const Ref<Node> backdrop = PlacePiece(parts.backdrop, currentRoom->roomValue.CenterTile(), *currentRoom->node);
    // PlacePiece has already scaled the backdrop to the tile size, so this multiplies on top of
    // it. A 9 by 13 room gives (13 + 2) / 11, about 1.36; a longest side of 9 leaves the scale as
    // it is.
    backdrop->SetLocalScale(backdrop->LocalScale() * float(std::max(size.x, size.y) + WallTiles) / BackdropTiles);
    backdrop->SetYaw(Random::Uniform(0, 360));
    backdrop->Show();
}

void MapGenerator::GenerateObject() {
    RoomValue& room = currentRoom->roomValue;
    const List<Parts>& objects = partsLists[indexMap].listObject;
    const Ref<Node> container = Node::Create("OBJECT", currentRoom->node);
    // The grid must be marked before anything is placed, or objects could stand in the middle or
    // in the lanes to the doors.
    room.arrTile = MarkTileDoorPath(room);

    // Fills every free tile with the crate. ObjectAttempts gives 0 for this type, so the random
    // loop below adds nothing.
    if (SDB::stageType == StageType::CRUSHBOX)
        for (int x = 0; x < room.roomSize.x; ++x)
            for (int y = 0; y < room.roomSize.y; ++y)
                if (!room.arrTile.IsTaken({x, y})) PlaceObject(objects[objects.Count() - 1], {x, y}, *container);

    // A try that hits a taken tile is lost, not repeated, so the number of tries is an upper limit
    // and a crowded room ends up with fewer objects.
    for (int attempt = ObjectAttempts(room); attempt > 0; --attempt) {
        const Coord tile{Random::Below(room.roomSize.x), Random::Below(room.roomSize.y)};
        if (!room.arrTile.IsTaken(tile)) PlaceObject(Pick(objects), tile, *container);
    }
}

void MapGenerator::PlaceObject(const Parts& parts, Coord tile, Node& parent) {
    RoomValue& room = currentRoom->roomValue;
    // Taking the tile keeps later tries from putting a second object there.
    room.arrTile.Take(tile);
    const Ref<Node> object = PlacePiece(parts, tile, parent);
    // Raised by one tile, because the tile position refers to the room's middle and the floor's
    // box reaches above that.
    object->SetLocalPosition(WithY(object->LocalPosition(), room.tileSize));
    // The area has to be in place before the bake that follows the whole tree.
    object->Add<NavArea>()->area = ObjectArea;
    object->Show();
}

void MapGenerator::BakeRuntime() {
    navMeshSurface0->Bake();
    navMeshSurface1->Bake();
}

// Each request cancels the waiting one and starts the delay again: requests at 0 and 0.6 seconds
// lead to one bake at 1.6.
void MapGenerator::DelayBakeRuntime() {
    CancelCall("BakeRuntime");
    CallLater("BakeRuntime", BakeDelay, [this] {
        if (currentRoom->IsActive()) BakeRuntime();  // a hidden arena would bake to nothing
    });
}

Mesh MapGenerator::CreateMesh(float width, float height) {
    constexpr float Lift = 0.01f;
    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
    // The corners run anticlockwise as seen from +z, and the indices split them along the diagonal
    // from 0 to 2. A width of 2 spans -2 to 2. Lift keeps the quad slightly in front of its node's
    // plane.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        mesh.vertices.push_back({Vec3(corner * Vec2(width, height), Lift), Axis::Forward});
    mesh.Measure();
    return mesh;
}
