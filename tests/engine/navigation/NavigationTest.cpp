/*
 * Bakes a walking surface from box colliders and lets agents find their way over it. The fixture's
 * yard is baked before each test, and expected positions follow from the sizes of its floor, wall
 * and fence. Tests move nodes, links or scenery while agents walk, then run frames until a place
 * is reached. The last one uses a separate surface with its own kind and area costs.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavSurface.h"
#include "support/EngineTest.h"

namespace {

// A floor of 80 x 30, cut in two by a wall at x = 20, with a fence across most of the larger part at x = 0.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() { yard->Get<NavSurface>()->Bake(); }

    static Ref<NavAgent> Walker(Vec3 position) {
        return Template::FromXml(R"(<node><NavAgent speed="10"/></node>)").Create(position)->Get<NavAgent>();
    }
    // Height is left out of the distance, so a target's y need not match the ground.
    static bool Arrives(Ref<NavAgent> agent, Vec3 place, float within = 0.3f) {
        return RunUntil([&] { return Length(Level(agent->node->Position() - place)) < within; });
    }

    // The floor's top is at 3.3 / 2 = 1.65. The wall, turned and scaled by 3, is 30 long and
    // covers x from 18.5 to 21.5, closing off the whole depth. The fence covers z from -15 to 7,
    // so the only way past it is the gap from 7 to 15.
    Ref<Node> yard = Make(R"(<node><NavSurface/>
        <node name="Floor"><BoxCollider size="80 3.3 30"/></node>
        <node name="Wall" position="20 3 0" rotation="0 90 0" scale="3"><BoxCollider size="10 3 1"/><NavLink/></node>
        <node name="Fence" position="0 3 -4"><BoxCollider size="3 3 22"/></node></node>)");
    const Vec3 west{-10, 1.75f, -5}, middle{10, 1.75f, -5}, east{35, 1.75f, 5};
    NavPath path;
};

TEST_F(NavigationTest, AnAgentSnapsToTheGroundAndWalksAroundSceneryWithoutTurning) {
    // At 1.5 the agent starts below the floor's top and has to be lifted onto it.
    const Ref<NavAgent> agent = Walker(WithY(west, 1.5f));
    agent->SetDestination(middle);
    // Beyond 7 is past the end of the fence, so this proves the detour.
    EXPECT_TRUE(RunUntil([&] { return agent->node->Position().z > 7; }));
    EXPECT_TRUE(Arrives(agent, middle));
    EXPECT_NEAR(agent->node->Position().y, 1.7f, 0.051f);
    EXPECT_EQ(agent->node->Rotation(), NoRotation);
}

TEST_F(NavigationTest, ALinkOpensAndClosesWithNoBakeAndAClosedOneGivesAPartialPath) {
    const Ref<NavAgent> agent = Walker(middle);
    const Ref<NavLink> link = yard->GetInChildren<NavLink>();
    EXPECT_FALSE(agent->FindPath(east, path));
    agent->SetDestination(east);
    // The nearest reachable point is the wall's face at 18.5 less a clearance of 1, at the z of
    // the destination.
    EXPECT_TRUE(Arrives(agent, {17.5f, 0, 5}, 1));

    // The ends are in the link's own space. Its node is turned by 90 degrees, so local z runs
    // along world x and the two ends lie on either side of the wall.
    link->SetEnds({0, -1, -7}, {0, -1, 7});
    EXPECT_TRUE(agent->FindPath(east, path));
    EXPECT_TRUE(RunUntil([&] {
        // Setting the same destination again each frame must not upset the walk or the crossing.
        agent->SetDestination(east);
        return agent->node->Position().x > 34;
    }));
    // Two equal ends close the link again, with no bake.
    link->SetEnds({}, {});
    EXPECT_FALSE(agent->FindPath(middle, path));
}

TEST_F(NavigationTest, ABakeInMidWalkOpensTheWayThatWasFreed) {
    const Ref<NavAgent> agent = Walker(west);
    agent->SetDestination(middle);
    RunSeconds(0.2f);
    yard->FindNode("Fence")->Hide();
    yard->Get<NavSurface>()->Bake();
    EXPECT_TRUE(Navigation::FindPath(west, middle, path));
    // The first corner after the start tells the two routes apart. A detour would turn beyond z =
    // 7, at least 12 away from the middle point at z = -5.
    EXPECT_LT(Distance(path.corners[1], middle), 10.1f);
    EXPECT_TRUE(Arrives(agent, middle));
}

TEST_F(NavigationTest, AnAgentFollowsOutsideMovesAndTakesNoDestinationWhileDisabledOrOffTheMesh) {
    const Ref<NavAgent> agent = Walker(west);
    agent->SetEnabled(false);
    agent->SetDestination(middle);
    agent->node->SetPosition({-1.6f, 1.75f, -5});  // knocked against the fence
    agent->SetEnabled(true);
    RunSeconds(0.5f);
    // The fence's face is at x = -1.5 and the agent keeps a clearance of 1, so it is pushed out to
    // -2.5. It stays there because the destination given while it was disabled was not taken.
    EXPECT_NEAR(agent->node->Position().x, -2.5f, 0.1f);

    agent->node->SetPosition(east);
    RunSeconds(0.1f);
    // A position set from outside is accepted: the agent stays at its new place and does not
    // return to the old one.
    EXPECT_TRUE(Arrives(agent, east, 0.01f));

    agent->node->SetPosition({0, 0, 90});
    RunSeconds(0.1f);
    EXPECT_FALSE(agent->IsOnMesh());
    agent->SetDestination(middle);
    EXPECT_FALSE(agent->Destination());
}

// As a fighter that a blow threw up, and whose brain took it back before it landed.
TEST_F(NavigationTest, AnAgentEnabledInTheAirComesDownToTheFloorBeneathIt) {
    const struct {
        float x, height;
    } cases[] = {{-30, 4}, {-20, 7}, {-10, 25}};
    for (const auto& [x, height] : cases) {
        const Ref<NavAgent> agent = Walker({x, 1.75f, -5});
        agent->SetEnabled(false);
        agent->node->SetPosition({x, height, -5});
        agent->SetEnabled(true);
        RunSeconds(0.1f);
        // However high it starts, the agent must find the floor straight below. The unchanged x
        // shows that it was not drawn to some other part of the mesh.
        EXPECT_TRUE(agent->IsOnMesh()) << "from " << height;
        EXPECT_NEAR(agent->node->Position().y, 1.7f, 0.051f) << "from " << height;
        EXPECT_NEAR(agent->node->Position().x, x, 0.01f) << "from " << height;
    }
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsDestination) {
    const Ref<NavAgent> agent = Walker(west);
    agent->SetDestination(middle);
    RunSeconds(0.3f);
    agent->SetStopped(true);
    RunSeconds(0.3f);
    EXPECT_EQ(agent->Velocity(), Vec3{});
    agent->SetStopped(false);
    // No destination is set again after the stop, so arriving shows that the old one was kept.
    EXPECT_TRUE(Arrives(agent, middle));
}

TEST_F(NavigationTest, AgentsThatMeetStepAroundEachOther) {
    // Both start on the same line, 20 apart, and walk straight at each other; without avoidance
    // the nearest distance would drop to about zero.
    const Vec3 north(-20, 1.75f, 10), south(-20, 1.75f, -10);
    const Ref<NavAgent> a = Walker(north), b = Walker(south);
    a->SetDestination(south);
    b->SetDestination(north);
    float nearest = 99;
    EXPECT_TRUE(RunUntil([&] {
        nearest = std::min(nearest, Distance(a->node->Position(), b->node->Position()));
        return a->node->Position().z < -9 && b->node->Position().z > 9;
    }));
    EXPECT_GT(nearest, 1.5f);
}

TEST_F(NavigationTest, PathsAvoidCostlyAreas) {
    // Costs are listed by area number from zero, so area 3 costs 20. The raised middle, 10 across,
    // can be walked on, but crossing it costs about 200 against a few units of extra way around
    // it. The path must therefore first turn near its edge at z = 5 or -5.
    const Ref<Node> marsh = Make(R"(<node position="200 0 0"><NavSurface kind="1" areaCosts="1 1 1 20"/>
        <BoxCollider size="30 1 30"/><node><BoxCollider size="10 1.2 10"/><NavArea area="3"/></node></node>)");
    marsh->Get<NavSurface>()->Bake();
    // The last argument selects the surface of kind 1, not the yard's.
    EXPECT_TRUE(Navigation::FindPath({188, 0.5f, 0}, {212, 0.5f, 0}, path, 1));
    EXPECT_GE(std::abs(path.corners[1].z), 4.5f);
}

}  // namespace
