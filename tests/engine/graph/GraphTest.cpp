/*
 * Builds small state graphs from XML and follows them by the name of the current state. Events
 * move a graph from state to state, whether they come from its actions, from the end of all of
 * them or from the test through Send. Variables are changed from outside to steer the actions, and
 * faulty graphs are judged by the errors they log.
 */
#include "engine/graph/Graph.h"

#include "base/Log.h"
#include "support/EngineTest.h"

namespace {

class GraphTest : public EngineTest {
protected:
    // Each test supplies state A and whatever follows. The frame adds the variable range, starting
    // at 9, a DEAD transition that applies in every state, and the Dead state it leads to.
    static Ref<Graph> MakeGraph(const std::string& states) {
        return Graph::Find(Make(R"(<node><graph name="MAIN" start="A" on="DEAD:Dead">
            <Graph><floats range="9"/></Graph><state name="Dead" on="DEAD:"><Pause seconds="1" event="UP"/></state>)" +
                                states + "</graph></node>"),
                           "MAIN");
    }
};

TEST_F(GraphTest, AStateEndsWhenAllItsActionsHaveFinished) {
    const Ref<Graph> graph = MakeGraph(R"(
        <state name="A" on="FINISHED:B"><SendEvent event="NOTHING"/></state>
        <state name="B" on="FINISHED:C"><Pause seconds="0.2"/><Pause another="true" seconds="0.5"/></state>
        <state name="C"/>)");
    // No frame has run yet: A's only action finishes at once, and nothing listens for its event. B
    // then lasts as long as its longer pause, so it still holds at 0.4 seconds and is over by 0.6.
    EXPECT_EQ(graph->StateName(), "B");
    RunSeconds(0.4f);
    EXPECT_EQ(graph->StateName(), "B");
    RunSeconds(0.2f);
    EXPECT_EQ(graph->StateName(), "C");
}

TEST_F(GraphTest, ActionsFollowVariablesAndASharedEventCutsAStateShort) {
    const Ref<Graph> graph = MakeGraph(R"(
        <state name="A" on="NEAR:B"><CompareFloat value="$range" limit="5" less="NEAR" everyFrame="true"/></state>
        <state name="B" on="FINISHED:A"><Pause seconds="0.3"/></state>)");
    RunFrames(2);
    EXPECT_EQ(graph->StateName(), "A");
    graph->Variable<float>("range") = 4;
    RunFrames(1);
    EXPECT_EQ(graph->StateName(), "B");
    // Handled by the graph's own transition, as B lists none for it. Dead then pauses for one
    // second and sends UP, which leads nowhere, so the state still holds after two.
    graph->Send("DEAD");
    RunSeconds(2);
    EXPECT_EQ(graph->StateName(), "Dead");

    // Back above the limit, or A would leave for B as soon as the graph starts again.
    graph->Variable<float>("range") = 9;
    graph->Owner()->Hide();
    graph->Owner()->Show();
    EXPECT_EQ(graph->StateName(), "A");
}

TEST_F(GraphTest, ARandomBranchGoesByItsWeights) {
    const Ref<Graph> graph = MakeGraph(R"(
        <state name="A" on="X:X Y:Y Z:Z"><RandomBranch events="X Y Z" weights="3 0"/></state>
        <repeat values="X Y Z" as="name"><state name="{name}" on="AGAIN:A"/></repeat>)");
    // The third weight is missing and counts as 1, so X has 3 chances in 4, Y none and Z one. For
    // 1000 draws the standard deviation is about 14, so a margin of 50 rarely fails by chance.
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 1000; ++draw) {
        ++counts[graph->StateName()];
        graph->Send("AGAIN");
    }
    EXPECT_NEAR(counts["X"], 750, 50);
    EXPECT_EQ(counts["Y"], 0);
}

TEST_F(GraphTest, AnEndlessLoopAndAnUnknownVariableAreReported) {
    // A finishes at once and returns to itself without time passing. B is never entered, yet its
    // unknown variable is reported, and before the loop, so variables are checked ahead of
    // running.
    MakeGraph(R"(<state name="A" on="FINISHED:A"/><state name="B"><Pause seconds="$nothing"/></state>)");
    const List<std::string> errors = Log::TakeErrors();
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_NE(errors[0].find("$nothing"), std::string::npos);
    EXPECT_NE(errors[1].find("loops"), std::string::npos);
}

}  // namespace
