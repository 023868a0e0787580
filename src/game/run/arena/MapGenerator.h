#pragma once

#include "base/OrderedMap.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/run/arena/MoteField.h"
#include "game/run/arena/aRoom.h"

class MapIndicator;
class NavSurface;
struct Mesh;

// A building piece and its cumulative chance in percent: the ratios of a list ascend to 100.
struct Parts {
    static void Describe(Schema<Parts>& schema);

    float ratio = 100;
    Template piece;
    ModelName model;  // when given, the piece wears this, so that one template serves many looks
};

// What one map is built from.
struct PartsList {
    static void Describe(Schema<PartsList>& schema);

    List<Parts> listGround;
    List<Parts> listWall;
    List<Parts> listDoor;
    List<Parts> listObject;  // the last is the breakable crate
    List<Parts> listLedge;   // carries the ring of walls, and hangs down into the void
    Parts backdrop;          // floats below each room
    Material sky;
    MoteField::Look motes;
};

// Makes the arena of a run, a tree of rooms joined by doors, and dissolves it in and out in place of the hub's centre
// piece. The sources are split by duty: layout, building, showing, and the doors and indicators of a run.
class MapGenerator : public Component {
public:
    static void Describe(Schema<MapGenerator>& schema);
    static Ref<MapGenerator> Instance() { return InstanceOf<MapGenerator>(); }

    // ---- Layout (MapGenerator.cpp)

    // Builds the arena of the current stage and leaves it hidden.
    void MapGenerateRuntime();
    void MapGenerateRuntimeInStudio(int mapIndex);
    // Builds from the current settings and leaves it in view, with its doors open.
    void MapGenerate();
    void GenerateRoom(Vec3 position, RoomValue record);
    Coord GetRoomSize() const;
    // Spends door budget.
    std::array<bool, Side::Count> CalcDoorCost(const RoomValue& record);
    static TileGrid MarkTileDoorPath(const RoomValue& record);
    // From the middle of the current room.
    Vec3 CoordToPosition(int x, int y) const { return currentRoom->roomValue.PositionOf({x, y}); }
    static int GetRandomIndex(const List<Parts>& list);

    // ---- Building (MapGeneratorBuilding.cpp)

    // Hides the look of one side of the current room, or of all with -1. The walls still block.
    void WallHide(int index);
    void BakeRuntime();
    // Requests within a second of each other cause one bake.
    void DelayBakeRuntime();
    // A quad facing +z that reaches `width` and `height` from its middle.
    static Mesh CreateMesh(float width, float height);

    // ---- Showing (MapGeneratorShowing.cpp)

    void ShowMap();
    // Ends by generating the next arena.
    void HideMap();
    // The container of all rooms; empty for a hand-made map.
    Ref<Node> Map() const { return map; }

    // ---- In play (MapGeneratorPlay.cpp)

    void DoorOpen(bool isOpen);
    // Books the current room as won. True when that was the last; otherwise the doors open.
    bool CurrentRoomClear();
    // The origin when every room is won.
    Vec3 GetUnClearRoomPosition() const;
    // The doors that one can walk through now.
    List<Ref<Door>> OpenDoors() const { return isDoorOpen ? WorkingDoors() : List<Ref<Door>>{}; }
    void MakeMapIndicators();
    void DestroyMapIndicators();
    void ShowMapIndicators();
    void HideMapIndicators();
    // The points that stir the arena's drifting motes.
    void AddAffector(Ref<Node> point);
    void RemoceAffector(Ref<Node> point);
    void ClearAffector();

    RoomValue roomValue;  // of the root room
    int indexMap = 0;
    int oCost = 0;  // the stage's door budget
    int cCost = 0;  // what is left of it
    int indexRoom = 0;
    OrderedMap<int, Ref<aRoom>> rooms;
    Ref<aRoom> currentRoom;
    bool isDoorOpen = false;
    int clearCounter = 0;
    OrderedMap<int, Ref<MapIndicator>> mapIndicators;
    Ref<Node> centerPiece;  // only in the hub

private:
    void OnCreate() override;

    void ClearMap();
    void GenerateTree();
    void GenerateCustomMap();

    void GenerateGround();
    void GenerateWall();
    void GenerateWallSide(int side, Node& walls);
    void GenerateLedge();
    void AddWallColliders(int side, Node& container);
    void GenerateObject();
    void PlaceObject(const Parts& parts, Coord tile, Node& parent);
    Ref<Node> PlacePiece(const Parts& parts, Coord tile, Node& parent) const;
    static const Parts& Pick(const List<Parts>& list) { return list[GetRandomIndex(list)]; }

    void InitMaterials();
    Routine R_Show();
    Routine R_Hide();
    Routine R_Dissolve(Ref<Node> root, float from, float to, float speed);
    Routine R_ChangeSky(Material sky);
    void SetCut(Node& root, float cut) const;

    Routine R_MoveDoors(bool isOpen);
    List<Ref<Door>> WorkingDoors() const;

    List<Template> customMapList;
    List<PartsList> partsLists;
    float wallHeight = 3;
    Ref<NavSurface> navMeshSurface0;
    Ref<NavSurface> navMeshSurface1;
    Template mapIndicator;
    Ref<MoteField> moteField;
    std::string shader_Dissolve = "dissolve";
    std::string shader_Main_Standard = "ZORVEK/Environment/DiffuseTilling";
    std::string noiseSquare = "noise";
    Material centerSky;
    MoteField::Look centerMotes;
    float dissolveSpeed_Center = 0.7f;
    float dissolveSpeed_Map = 0.7f;

    Ref<Node> map;
};
