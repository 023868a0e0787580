/*
 * Runs single graph actions on a walker in a small yard and reads the outcome from the graph's
 * state, its variables or the nodes' positions. Run puts the actions into the start state "Test",
 * whose events YES and NO lead to the states "Yes" and "No"; a graph still in "Test" has received
 * neither. The actions of that state have already run once when Run returns, and later effects
 * need frames.
 */
#include "engine/graph/Graph.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "game/ai/warnings/ScopeManager.h"
#include "support/EngineTest.h"

namespace {

// A walker that cannot move stands at the origin of a floor, ten units south of its target.
class ActionsTest : public EngineTest {
protected:
    void Run(const std::string& actions, const std::string& scenery = "") {
        // Without this the floor, walker and target of the last run would stand in the same place
        // as the new ones.
        if (yard) yard->Hide();
        yard = Make(R"(<node><NavSurface/><node position="0 -0.5 0"><BoxCollider size="60 1 60"/></node>
            <node name="Target" position="0 0 10"/>)" +
                    scenery + R"(<node name="Walker" layer="ENEMY"><NavAgent speed="0"/><Body kinematic="true"/>
            <SphereCollider/><NodeList reference="seen"/>
            <graph name="MAIN" start="Test" on="YES:Yes NO:No">
              <Graph><bools a="true" b="false"/><ints index="-1"/><floats away="0"/>
                     <objects target="Target" self=".." found=""/></Graph>
              <state name="Yes"/><state name="No"/><state name="Test">)" +
                    actions + "</state></graph></node></node>");
        // The surface is baked after the whole yard is made, so that the scenery counts as an
        // obstacle.
        yard->Get<NavSurface>()->Bake();
        walker = yard->FindNode("Walker");
        graph = Graph::Find(walker, "MAIN");
    }

    Vec3 NextDestination() {
        RunSeconds(0.15f);
        // With a speed of 0 the walker stays at the origin, so the destination is also the stride.
        // A mover that has chosen none makes value() throw.
        return walker->Get<NavAgent>()->Destination().value();
    }

    Ref<Node> yard, walker;
    Ref<Graph> graph;
};

TEST_F(ActionsTest, MoversStrideOrCircle) {
    // Moving and fleeing stride 3 along the line to the target. The others go 10 degrees round it:
    // at a distance of 10 that gives x = -10 sin 10° = -1.74 and z = 10 - 10 cos 10° = 0.15. The
    // intelligent movers also change their distance, to 9 when moving and 12 when fleeing.
    const std::pair<const char*, Vec2> cases[] = {{"SetAiAgentMove", {0, 3}},
                                                  {"SetAiAgentFlee", {0, -3}},
                                                  {"SetAiAgentCheck", {-1.74f, 0.15f}},
                                                  {R"(SetAiAgentMove isIntelligent="true")", {-1.56f, 1.14f}},
                                                  {R"(SetAiAgentFlee isIntelligent="true")", {-2.08f, -1.82f}}};
    for (const auto& [mover, place] : cases) {
        Run(fmt::format(R"(<{} target="$target"/>)", mover));
        const Vec3 destination = NextDestination();
        EXPECT_LT(Length(Vec2(destination.x, destination.z) - place), 0.02f) << mover;
    }
}

TEST_F(ActionsTest, ABlockedCirclerTurnsRoundAndKeepsToTheNewWay) {
    Run(R"(<SetAiAgentCheck target="$target"/>)",
        R"(<node name="Wall" position="-6 0 0"><BoxCollider size="10 9 10"/></node>)");
    // The wall covers x from -11 to -1, just where the usual step to -1.74 would end, so the
    // walker goes to the other side. It stays with that side once the wall is gone.
    EXPECT_GT(NextDestination().x, 1);
    yard->FindNode("Wall")->Hide();
    yard->Get<NavSurface>()->Bake();
    EXPECT_GT(NextDestination().x, 1);
}

TEST_F(ActionsTest, AConditionalTestInvertsAndCombines) {
    // Variable a is true and b is false. The two are joined by "or" unless isAndCond is set, and
    // each can be inverted first. The target has no graph to read b from, so the last case sends
    // no event.
    const std::pair<const char*, const char*> cases[] = {{R"(invertFlagFirst="true")", "No"},
                                                         {"", "Yes"},
                                                         {R"(isAndCond="true")", "No"},
                                                         {R"(isAndCond="true" invertFlagSecond="true")", "Yes"},
                                                         {R"(objectSecond="Target")", "Test"}};
    for (const auto& [fields, state] : cases) {
        Run(fmt::format(R"(<GetFsmBoolConditionalTest fsmNameFirst="MAIN" variableNameFirst="a" fsmNameSecond="MAIN"
            variableNameSecond="b" isTrue="YES" isFalse="NO" {}/>)",
                        fields));
        EXPECT_EQ(graph->StateName(), state) << fields;
    }
}

TEST_F(ActionsTest, ASphereCastRepeatsByItsIntervalAndCanIgnoreTriggers) {
    Run(R"(<SphereCast direction="0 0 1" radius="0.5" layers="OBSTACLE" ignoreTriggerColliders="true" repeatInterval="3"
           hitEvent="YES" storeHitDistance="$away"/>)",
        R"(<node layer="OBSTACLE" position="0 0 3"><BoxCollider trigger="true"/></node>
           <node name="Crate" layer="OBSTACLE" position="0 0 6" hidden="true"><BoxCollider/></node>)");
    // The crate is shown only after the first cast, which found nothing but the trigger. The next
    // cast comes on the third frame.
    yard->FindNode("Crate")->Show();
    RunFrames(2);
    EXPECT_EQ(graph->StateName(), "Test");
    RunFrames(1);
    EXPECT_EQ(graph->StateName(), "Yes");
    // The crate's near face is at 5.5, and a sphere of radius 0.5 touches it after 5.
    EXPECT_NEAR(graph->Variable<float>("away"), 5, 0.01f);
}

TEST_F(ActionsTest, TheClosestNeighbourIsNeverItselfAndTheLaterOfEquals) {
    Run(R"(<ArrayListCastOverlapSphere scanRange="20" layers="ENEMY" arrayListReference="seen"/>
           <ArrayListGetClosestGameObjectInSightExceptSelf owner="$self" reference="seen" distanceFrom="$self"
               layers="ENEMY" closestGameObject="$found" closestIndex="$index"/>)",
        R"(<repeat values="9 4 -4" as="x"><node name="At{x}" layer="ENEMY" position="{x} 0 0"><SphereCollider/></node></repeat>)");
    // The nodes at 4 and -4 are equally far away, and the later one wins.
    EXPECT_EQ(graph->Variable<Ref<Node>>("found")->Name(), "At-4");
    EXPECT_EQ(graph->Variable<int>("index"), 2);
}

TEST_F(ActionsTest, AKnockBackFollowsItsCurve) {
    Run(R"(<KnockbackGameObject target="$target" force="4" duration="1" animationCurve="0 1 0"/>)");
    RunSeconds(0.5f);
    // The curve peaks halfway, which puts the walker the full force of 4 away from the target; at
    // its end the walker is back where it began.
    EXPECT_NEAR(walker->Position().z, -4, 0.01f);
    RunSeconds(0.6f);
    EXPECT_NEAR(walker->Position().z, 0, 0.01f);
}

TEST_F(ActionsTest, AWarningFillsHidesAndIsReplacedByTheNext) {
    const Ref<ScopeManager> scopes =
        Make(R"(<node><ScopeManager roundMarker="RoundWarning" rectMarker="LaneWarning"/></node>)")
            ->Get<ScopeManager>();
    scopes->ShowRound({{}, {4, 4}, 1});
    const Ref<ScopeIndicator> first = scopes->roundList[0];
    RunSeconds(0.5f);
    EXPECT_NEAR(first->node->FindNode("Fill")->LocalScale().x, 0.5f, 0.03f);
    // Showing it again starts its second afresh; otherwise it would be hidden 0.5 seconds from
    // here, before the next check.
    first->ShowScopeRound({{}, {4, 4}, 1});
    RunSeconds(0.9f);
    EXPECT_TRUE(first->node->IsShown());
    RunSeconds(0.2f);
    EXPECT_FALSE(first->node->IsShown());

    ScopeData data{{0, 2, 0}, {1, 1}, 1};
    scopes->ShowRoundList(data, 5, 10);
    RunSeconds(1.1f);
    EXPECT_FALSE(first);
    scopes->ShowRoundList(data, 3, 10);
    // The list keeps its five entries although only three indicators are left in the scene, so its
    // count does not tell how many are alive.
    EXPECT_EQ(scopes->roundList.Count(), 5);
    EXPECT_EQ(SceneRoot().GetAllInChildren<ScopeIndicator>().Count(), 3);
}

}  // namespace
