/*
 * Checks the arenas the map generator builds: how rooms lie, what their doors and walls let
 * through, where things spawn and how the map appears and vanishes. Arena tests start from an
 * empty scene, build a map through Generate() and question it with paths, rays and spawn points
 * instead of comparing layouts, since much of a layout is drawn at random. Generator and stage
 * info are shared within a test, so each new map follows from the settings left by the last. The
 * final test uses a real run instead.
 */
#include <set>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/props/Destructible.h"
#include "game/core/hub/SDB.h"
#include "game/run/LogManager.h"
#include "game/run/RunTest.h"
#include "game/run/arena/Door.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/arena/MapIndicator.h"

namespace {

// World units to one tile. Room sizes are counted in tiles, so a room of 9 has a floor 27 units
// wide.
constexpr float Tile = 3;
// Added to a room's position as well as used alone, so that both ends of a path query stand at the
// same height.
constexpr Vec3 OnFloor{0, 1.75f, 0};

class Arena : public SignedInTest {
protected:
    void SetUp() override {
        // Signing in comes first, because the scene is loaded for a signed-in player.
        SignedInTest::SetUp();
        LoadScene("EmptyArena");
    }

    static MapGenerator& Generator() { return *MapGenerator::Instance(); }
    static Node& CenterPiece() { return *SceneRoot().FindNode("Center/Piece"); }

    // Leaves the arena in view, without waiting for it to dissolve in.
    aRoom& Generate(StageType type, Coord size, int budget = 0, int map = 0) {
        // Size, budget and map are overwritten on every call; other fields of the stage, such as
        // the enemy count, keep what the test put there. Set those before calling.
        stage.roomSize = size;
        stage.oCost = budget;
        stage.mapIndex = map;
        SDB::SetStageInfo(StageGroup::EVENT, type, stage);
        Generator().MapGenerateRuntime();
        // Shown directly, since the dissolve of ShowMap would take seconds for every map.
        if (Generator().Map()) Generator().Map()->Show();
        RunFrames(1);
        // The reference names the current room of this map. Take a new one after generating again.
        return *Generator().currentRoom;
    }

    static bool CanWalkTo(const aRoom& room) {
        // Starts from the middle of room 0, which stands at the origin, so for room 0 the answer
        // is true even with the doors shut.
        NavPath path;
        return Navigation::FindPath(OnFloor, room.node->Position() + OnFloor, path);
    }

    StageInfo stage;
};

// Their floors and their rings of walls.
bool Overlap(const aRoom& a, const aRoom& b) {
    const auto half = [](const aRoom& room) {
        // Half a room's extent with its walls: the 2 adds one tile of wall on either side. A room
        // of 9 gives (9 + 2) x 1.5 = 16.5.
        return Vec3(room.roomValue.roomSize.x + 2, 0, room.roomValue.roomSize.y + 2) * (Tile / 2);
    };
    // Negative on an axis means the rooms cover each other there, and they overlap if that holds
    // on both. Two rooms of 9 that stand 33 apart give a gap of 0 and merely touch; the 0.01
    // absorbs rounding.
    const Vec3 gap = glm::abs(a.node->Position() - b.node->Position()) - half(a) - half(b);
    return gap.x < -0.01f && gap.z < -0.01f;
}

// A thousand seeds, in shares that run side by side.
class ArenaSeeds : public Arena, public testing::WithParamInterface<int> {};
constexpr int SeedsPerShare = 250;
// Yields the first seeds 0, 250, 500 and 750. The step must equal the share, or seeds would be
// skipped or tested twice.
INSTANTIATE_TEST_SUITE_P(From, ArenaSeeds, testing::Range(0, 1000, SeedsPerShare));

TEST_P(ArenaSeeds, NoRoomsOverlapAndEachIsReachedOnlyThroughOpenDoors) {
    int secretDoors = 0;
    for (int seed = GetParam(); seed < GetParam() + SeedsPerShare; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded anew for every map, so a failing seed reported by the trace can be run alone with
        // the same result.
        Random::Seed(seed);
        // Spreads the seeds over widths of 9, 11 and 13, depths of 9 and 11, budgets from 1 to 8
        // and five maps. Seed 7 gives 11 by 11, budget 8 and map 2.
        Generate(StageType::WIPEOUT, {9 + seed % 3 * 2, 9 + seed % 2 * 2}, 1 + seed % 8, seed % 5);
        const auto& rooms = Generator().rooms;
        ASSERT_GE(rooms.Count(), 2);
        for (const auto& [index, room] : rooms) {
            for (const auto& [otherIndex, other] : rooms) ASSERT_TRUE(index == otherIndex || !Overlap(*room, *other));
            // With the doors shut, the walker can reach the room it stands in and no other.
            ASSERT_EQ(CanWalkTo(*room), index == 0);
        }

        Generator().DoorOpen(true);
        int openDoors = 0;
        for (const auto& [index, room] : rooms) {
            ASSERT_TRUE(CanWalkTo(*room)) << "room " << index;
            // Sides without a door hold null. Secret doors are counted apart, as they are no part
            // of the sum below.
            for (const Ref<Door>& door : room->roomValue.arrDoor)
                if (door) ++(door->isSecret ? secretDoors : openDoors);
        }
        // The rooms form a tree, so n rooms have n - 1 links, and both rooms of a link hold a
        // door: four rooms make six. Any other number means a door without a partner.
        ASSERT_EQ(openDoors, 2 * (rooms.Count() - 1)) << "a door opens onto the void";
    }
    // Guards the test itself: without one secret door in the share, the case of a blocked room was
    // not exercised.
    EXPECT_GT(secretDoors, 0) << "no room was ever in another's way";
}

TEST_F(Arena, WallsStopEverythingButAnOpenDoorway) {
    for (const int size : {9, 11}) {
        const aRoom& root = Generate(StageType::ON100, {size, size}, 1);
        for (const bool isOpen : {false, true}) {
            Generator().DoorOpen(isOpen);
            for (int side = 0; side < Side::Count; ++side) {
                const Vec3 outward(Side::Outward[side].x, 0, Side::Outward[side].y);
                // Integer division makes the lanes run from -4 to 4 for size 9 and from -5 to 5
                // for size 11, one ray for each tile along the wall.
                for (int lane = -size / 2; lane <= size / 2; ++lane) {
                    // Swapping x and z turns the outward direction into one along the wall, which
                    // moves the start sideways by whole tiles.
                    const Vec3 start = Vec3(outward.z, 0, outward.x) * (lane * Tile) + Axis::Up * 3.5f;
                    const bool isDoorway = isOpen && lane == 0 && root.roomValue.arrIsDoor[side];
                    // For size 9 this is 6 tiles or 18 units. The wall fills 13.5 to 16.5, so the
                    // ray passes right through an open doorway and must not meet anything behind
                    // it.
                    const int tilesPastTheWall = size / 2 + 2;
                    const auto hit = Physics::CastRay(start, outward, tilesPastTheWall * Tile, Layer("OBSTACLE"));
                    EXPECT_EQ(hit.has_value(), !isDoorway) << size << " side " << side << " lane " << lane;
                }
            }
        }
    }
}

TEST_F(Arena, ABakeWithTheDoorsOpenLeavesNoWayThroughThemOnceTheyShut) {
    Generate(StageType::WIPEOUT, {9, 9}, 1);
    Generator().DoorOpen(true);
    Generator().DelayBakeRuntime();
    // Waits out the delay of the bake. The doors are still open when it happens, so the walkable
    // ground runs through the doorways, and shutting them must cut the path without another bake.
    RunSeconds(1.1f);
    EXPECT_TRUE(CanWalkTo(*Generator().rooms[1]));
    Generator().DoorOpen(false);
    EXPECT_FALSE(CanWalkTo(*Generator().rooms[1]));
}

TEST_F(Arena, TheStageTypeDecidesObjectsAndWhichWallsAreSeen) {
    const struct {
        StageType type;
        // For CRUSHBOX, 72 is the 81 tiles of a 9 by 9 room less the 3 by 3 block around the
        // player.
        int fewest, most, walls;
    } cases[] = {{StageType::SC, 0, 0, 4},    {StageType::WAVE, 1, 8, 4}, {StageType::CRUSHBOX, 72, 72, 4},
                 {StageType::ON100, 0, 0, 4}, {StageType::MEGA, 0, 0, 3}, {StageType::EVADE, 0, 0, 0}};
    for (const auto& [type, fewest, most, walls] : cases) {
        Node& room = *Generate(type, {9, 9}).node;
        const int objects = room.FindNode("OBJECT")->ChildCount();
        EXPECT_TRUE(objects >= fewest && objects <= most) << int(type) << ": " << objects;
        if (type == StageType::CRUSHBOX) EXPECT_EQ(room.GetAllInChildren<Destructible>().Count(), objects);
        const auto renderers = room.FindNode("WALL")->GetAllInChildren<ModelRenderer>();
        // Counts wall renderers that are switched on, not walls that exist.
        EXPECT_EQ(std::ranges::count_if(renderers, [](const auto& wall) { return wall->IsEnabled(); }), walls);
        // The ray must hit even for EVADE, where no wall is seen: hiding a wall must not remove
        // its collider.
        EXPECT_TRUE(Physics::CastRay({0, 3.5f, 0}, Axis::Forward, 20, Layer("OBSTACLE")));
    }
}

TEST_F(Arena, TheTowersRoomGrowsWithTheFloor) {
    SDB::stageType = StageType::LEGEND;
    const std::pair<int, Coord> cases[] = {{1, {9, 9}},    {9, {9, 9}},    {10, {13, 7}},  {39, {13, 13}},
                                           {49, {17, 11}}, {89, {13, 19}}, {100, {17, 17}}};
    for (const auto& [floor, size] : cases) {
        // The log counts cleared floors from 0, so floor 10 is played with a value of 9. That is
        // where the room changes from 9 by 9 to 13 by 7.
        LogManager::Instance()->rewardWave = floor - 1;
        EXPECT_EQ(Generator().GetRoomSize(), size) << floor;
    }
}

TEST_F(Arena, SpawnPointsAvoidTakenTilesAndFallBackOnTheCentre) {
    const aRoom& room = Generate(StageType::WAVE, {11, 9});
    // The points are drawn at random, so one draw would prove little.
    for (int draw = 0; draw < 100; ++draw) {
        const Vec3 point = room.GetSpawnPosition();
        EXPECT_TRUE(Physics::OverlapSphere(WithY(point, 3), 1, {Layer("OBSTACLE"), Layer("DESTRUCTIBLE")}).empty());
        // Keeps spawns more than 4.5 units from the middle, half the width of a block of three
        // tiles.
        EXPECT_GT(Length(Level(point)), 1.5f * Tile) << "the player's block";
        EXPECT_GT(room.GetSpawnRightPosition().x, 0);
        EXPECT_LT(room.GetSpawnLeftPosition().x, 0);
    }
    EXPECT_EQ(room.GetSpawnBossPosition(), Vec3(0, 1.5f, -9));
    EXPECT_EQ(room.GetSpawnMegaPosition(), Vec3(0, 1.5f, 15));
    // The room is 9 tiles deep, so its last floor tile lies at 4 x 3 = 12 and side 0 faces
    // negative z. A door stands one tile further out than the floor: on side 3, with a width of
    // 11, at 6 x 3 = 18.
    EXPECT_EQ(room.GetSpawnDoorFrontPosition(0), Vec3(0, 1.5f, -12));
    EXPECT_EQ(room.GetSpawnDoorPosition(3), Vec3(18, 1.5f, 0));
    // There are four sides, 0 to 3. A side of 4 falls back on the centre.
    EXPECT_EQ(room.GetSpawnDoorPosition(4), Vec3(0, 1.5f, 0));

    // Crates fill every tile outside the player's block, so no draw can succeed and the centre is
    // the answer.
    const aRoom& full = Generate(StageType::CRUSHBOX, {9, 9});
    for (const Vec3 point : {full.GetSpawnPosition(), full.GetSpawnLeftPosition(), full.GetSpawnRightPosition()})
        EXPECT_EQ(point, Vec3(0, 1.5f, 0));
}

TEST_F(Arena, EveryRoomsSpawnPointsLieInThatRoom) {
    Generate(StageType::WIPEOUT, {9, 9}, 3);
    // Room 0 stands at the origin, where a point that lacks the room's own position would pass
    // unnoticed. A second room is needed to show it.
    ASSERT_GT(Generator().rooms.Count(), 1);
    for (const auto& [index, room] : Generator().rooms) {
        // Half the room with its ring of walls, 16.5 for size 9. Door points at 15 lie in that
        // ring and still count as inside.
        const Vec3 reach = Vec3(room->roomValue.roomSize.x + 2, 0, room->roomValue.roomSize.y + 2) * (Tile / 2);
        const Vec3 points[] = {room->GetSpawnPosition(),           room->GetSpawnBossPosition(),
                               room->GetSpawnRightPosition(),      room->GetSpawnLeftPosition(),
                               room->GetSpawnDoorFrontPosition(1), room->GetSpawnDoorPosition(2),
                               room->GetSpawnMegaPosition(),       room->GetSpawnDoorPosition(4)};
        for (const Vec3 point : points) {
            const Vec3 offset = glm::abs(point - room->node->Position());
            EXPECT_TRUE(offset.x < reach.x && offset.z < reach.z)
                << "room " << index << " at " << offset.x << ", " << offset.z;
        }
    }
}

TEST_F(Arena, ARoomsWaveFollowsTheStageAndTheRoomsSize) {
    const struct {
        int size, count, fewest, most;
    } cases[] = {{9, 10, 7, 12}, {19, 10, 13, 18}, {9, 1, 5, 5}, {19, 30, 25, 25}};
    for (const auto& [size, count, fewest, most] : cases) {
        stage.LoadEnemyQty = count;
        const aRoom& room = Generate(StageType::WIPEOUT, {size, size});
        std::set<int> drawn;
        // Each range spans at most six sizes, so 200 draws are all but certain to meet both ends.
        // The set is sorted, which makes its first and last entries the smallest and largest draw.
        for (int draw = 0; draw < 200; ++draw) drawn.insert(room.DrawWaveSize());
        EXPECT_EQ(std::pair(*drawn.begin(), *drawn.rbegin()), std::pair(fewest, most));
    }
}

TEST_F(Arena, WinningARoomOpensTheDoorsAndPointsOnUntilTheLast) {
    Generate(StageType::WIPEOUT, {9, 9}, 1);
    MapGenerator& generator = Generator();
    generator.MakeMapIndicators();
    // The answer is true once every room is won. With two rooms, counting the first one twice
    // would wrongly end the stage here.
    EXPECT_FALSE(generator.CurrentRoomClear());
    EXPECT_FALSE(generator.CurrentRoomClear()) << "a room counts once";
    RunSeconds(0.4f);
    EXPECT_TRUE(generator.isDoorOpen);
    EXPECT_FALSE(generator.mapIndicators[0]->node->IsShown());
    EXPECT_TRUE(generator.mapIndicators[1]->node->IsShown());
    EXPECT_EQ(generator.GetUnClearRoomPosition(), generator.rooms[1]->node->Position());

    // Moves on by hand, as there is no player to walk through the door.
    generator.currentRoom = generator.rooms[1];
    generator.DoorOpen(false);
    RunSeconds(0.4f);
    EXPECT_FALSE(generator.mapIndicators[1]->node->IsShown());
    EXPECT_TRUE(generator.CurrentRoomClear());
    // After the last room the doors stay shut and there is nowhere left to point to, so the
    // position is zero.
    EXPECT_FALSE(generator.isDoorOpen);
    EXPECT_EQ(generator.GetUnClearRoomPosition(), Vec3(0));
}

TEST_F(Arena, ItTakesTheCentrePiecesPlaceAndIsMadeAnewAfterHiding) {
    const Ref<Node> first = Generator().Map();
    // Belongs to the first map. It must not be read after that map is destroyed, so its last use
    // comes before the final HideMap.
    const Material& ground = first->FindNode("GROUND")->Get<ModelRenderer>()->GetMaterial();
    Generator().ShowMap();
    CenterPiece().Hide();  // as a closing screen does
    RunSeconds(1.3f);
    // The piece was hidden by hand a moment ago, so ShowMap has to bring it back for its part of
    // the change.
    EXPECT_TRUE(CenterPiece().IsShown() && !first->IsShown());
    RunSeconds(0.85f);
    EXPECT_TRUE(!CenterPiece().IsShown() && first->IsShown());
    // At 2.15 s the pieces have changed places and the ground is half dissolved in. At 3 s it is
    // whole and has gone over to its plain shader.
    EXPECT_NEAR(ground.Get("_Cut"), 0.5f, 0.05f);
    RunSeconds(0.85f);
    EXPECT_EQ(ground.ShaderName(), "ZORVEK/Environment/DiffuseTilling");

    Generator().HideMap();
    // Stops part way through the hiding. If that were left running beside the new showing, it
    // would still take the map away.
    RunSeconds(0.5f);
    Generator().ShowMap();
    RunSeconds(3);
    EXPECT_EQ(ground.Get("_Cut"), 0) << "showing overrules a hiding that is under way";

    Generator().HideMap();
    RunSeconds(3.1f);
    // The reference turns false because the old map is destroyed. Map() already holds its
    // successor, hidden until it is shown.
    EXPECT_FALSE(first);
    EXPECT_TRUE(CenterPiece().IsShown() && !Generator().Map()->IsShown());
    EXPECT_TRUE(SceneRoot().FindNode("Center/Hologram")->IsShown());
}

TEST_F(Arena, AHandMadeMapStandsAtOnceAndIsNoRoomOfTheTree) {
    // Index -1 picks the hand-made map. The budget of 3 would give a generated stage more rooms,
    // yet the list stays empty; currentRoom is set all the same, so spawn points work.
    const aRoom& court = Generate(StageType::WAVE, {}, 3, -1);
    EXPECT_TRUE(court.IsActive());
    EXPECT_TRUE(Generator().rooms.empty());
    NavPath path;
    EXPECT_TRUE(Navigation::FindPath(OnFloor, court.GetSpawnPosition(), path));
}

TEST_F(RunTest, ThePlayerMayLingerInAnOpenDoorway) {
    Start("2-2");
    GM().MG->DoorOpen(true);
    const auto& doors = GM().MG->currentRoom->roomValue.arrDoor;
    // Skips sides without a door and secret doors. The search result is used unchecked, so the
    // stage must have an open door in its first room.
    const Ref<Door> door = *std::ranges::find_if(doors, [](const auto& each) { return each && !each->isSecret; });
    const Vec3 doorway = door->node->Position() + OnFloor;
    Hero().node->SetPosition(doorway);
    // Long enough for a check on a player outside the arena to act, if it took the doorway for
    // one.
    RunSeconds(2.5f);
    EXPECT_LT(Distance(Hero().Position(), doorway), 1) << "it was taken for having fallen out of the arena";
}

}  // namespace
