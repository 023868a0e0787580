/*
 * Builds scenes from XML and checks the life of nodes and components, the reading of data, event
 * bindings, scene changes and pools. Witness components append their callbacks to one shared list.
 * Calls() empties that list as it reads, so an expectation covers only what has happened since the
 * last reading.
 */
#include "engine/scene/Scene.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Pool.h"
#include "support/EngineTest.h"

namespace {

// Kept outside the witnesses, so that the notes of destroyed ones can still be read.
List<std::string> calls;

// Notes its callbacks as "name.Callback".
class Witness : public Component {
public:
    static void Describe(Schema<Witness>& schema) {
        schema.Field("other", &Witness::other)
            .Field("others", &Witness::others)
            .Field("number", &Witness::number)
            .Field("on-poke", &Witness::poked)
            .Operation("Take", &Witness::Take)
            .Operation("Greet", &Witness::Greet)
            .Operation("Vanish", &Witness::Vanish);
    }

    void Take(int value) { number = value; }
    void Greet(Witness& sender) { other = &sender; }
    void Vanish() {
        node->Destroy();
        // Note needs the node for its name, so this also shows that Destroy leaves the node usable
        // until the handler is done.
        Note("StillHere");
    }

    Ref<Witness> other;
    List<Ref<Node>> others;
    int number = 0;
    Event poked;
    // Lets a test run code of its own inside the component's frame callback.
    std::function<void()> onFrame;

private:
    void Note(const char* call) { calls.push_back(node->Name() + "." + call); }
    void OnCreate() override { Note("Create"); }
    void OnShow() override { Note("Show"); }
    void OnStart() override { Note("Start"); }
    void OnHide() override { Note("Hide"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnFrame() override {
        if (onFrame) onFrame();
    }
};
REGISTER_CLASS(Witness);

class SceneTest : public EngineTest {
protected:
    // The list outlives each test, so notes from an earlier one have to go.
    SceneTest() { calls.clear(); }
    static std::string Calls() { return Join(std::exchange(calls, {}), " "); }
};

TEST_F(SceneTest, CallbacksRunInOrderAndOnlyOnARealChange) {
    const Ref<Node> a = Make(R"(<node name="A"><Witness/>
        <node name="B"><Witness/></node><node name="C" hidden="true"><Witness/></node></node>)");
    // C is hidden from the start, so it is not even created yet. Everything is created before
    // anything is shown, and Start waits for the first frame.
    EXPECT_EQ(Calls(), "A.Create B.Create A.Show B.Show");
    a->Show();
    RunFrames(2);
    EXPECT_EQ(Calls(), "A.Start B.Start");
    a->Hide();
    // C is now set to be shown but its parent is hidden, so nothing happens to it until A comes
    // back.
    a->FindNode("C")->Show();
    EXPECT_EQ(Calls(), "A.Hide B.Hide");
    a->Show();
    RunFrames(1);
    // A and B were started before and are not started again; C catches up with its Create and its
    // Start.
    EXPECT_EQ(Calls(), "C.Create A.Show B.Show C.Show C.Start");
}

TEST_F(SceneTest, AHandlerThatDestroysItsOwnNodeRunsOn) {
    // The raw string needs the delimiter x, because Take(4) is followed by a quote and that pair
    // would end a plain one. Take comes after Vanish so that its 4 proves the handlers went on.
    const Ref<Witness> witness =
        Make(R"x(<node name="A"><Witness on-poke="Witness.Vanish; Witness.Take(4)"/></node>)x")->Get<Witness>();
    RunFrames(1);
    Calls();
    witness->poked.Fire();
    EXPECT_EQ(witness->number, 4);
    RunFrames(1);
    EXPECT_EQ(Calls(), "A.StillHere A.Hide A.Destroy");
    EXPECT_FALSE(witness);
    Make("<node><Witness/></node>");
    EXPECT_FALSE(witness) << "an old handle must not find the object that took its place";
}

TEST_F(SceneTest, AFaultIsLoggedWithItsPathAndTheFrameGoesOn) {
    const Ref<Node> top =
        Make(R"(<node name="Top"><node name="A"><Witness/></node><node name="B"><Witness/></node></node>)");
    const auto witnesses = top->GetAllInChildren<Witness>();
    // The field other was never set, so this uses an empty Ref in each frame.
    witnesses[0]->onFrame = [&] { witnesses[0]->other->Take(1); };
    witnesses[1]->onFrame = [&] { ++witnesses[1]->number; };
    RunFrames(2);
    // Both frames reached the second witness, though the first failed before it in each.
    EXPECT_EQ(witnesses[1]->number, 2);
    EXPECT_TRUE(Log::TakeErrors().at(0).starts_with("Top/A (Witness): used an empty Ref"));
}

TEST_F(SceneTest, TemplatesTakeParametersStylesAndContent) {
    const Ref<Node> shelf = Make(R"(<node name="Shelf"><Witness others="Row/*" other="2"/>
        <node name="Row"><repeat count="2" from="1">
          <use template="TallTestBox" name="{i}" style="test-raised" base="{i * 10}"><node name="Cargo"/></use>
        </repeat></node></node>)");
    const Ref<Witness> witness = shelf->Get<Witness>();
    ASSERT_EQ(witness->others.Count(), 2);
    // Both paths refer to nodes made by the repeat, so they must be resolved after it has run. For
    // i = 2 the base is 20, and the template with its style brings the number to 23.
    EXPECT_EQ(witness->other->number, 23);
    // The node written inside the use element ends up under the template's Inside node, not
    // directly under 2.
    EXPECT_EQ(shelf->FindNode("2/Cargo")->Path(), "Shelf/Row/2/Inside/Cargo");
    EXPECT_EQ(shelf->FindNode("2/Cargo")->Position(), Vec3(0, 8, 0));
    EXPECT_FALSE(shelf->FindNode("2/Lid"));
}

TEST_F(SceneTest, FaultyDataIsReportedWithItsLine) {
    const struct {
        const char *xml, *error;
    } cases[] = {
        {"<node>\n<Witness nmber='1'/></node>", "(inline):2: Witness has no field \"nmber\""},
        {"<node>\n\n<Witness number='x'/></node>", "(inline):3: expected a number, found \"x\""},
        {"<node>\n<Witness other='Nobody'/></node>", "(inline):2: expected the path of a node"},
        {"<node>\n<Wittness/></node>", "(inline):2: there is no component class Wittness"},
        {"<node>\n<node name='{j}'/></node>", "(inline):2: in {j}: \"j\" is not defined"},
    };
    for (const auto& [xml, error] : cases) {
        Make(xml);
        // Finding the text at position 0 means that the joined errors start with it. Taking the
        // errors also has to empty the log, or the next case would start with this one's.
        EXPECT_EQ(Join(Log::TakeErrors(), "|").rfind(error, 0), 0u) << xml;
    }
}

TEST_F(SceneTest, BindingsPassTheValueOrTheSender) {
    // What each operation receives depends on its parameter: Take gets the fired 7, Greet gets the
    // witness that fired. B:Hide names no component and acts on the node itself.
    const Ref<Node> top =
        Make(R"(<node><node name="A"><Witness on-poke="B:Witness.Take; B:Witness.Greet; B:Hide"/></node>
        <node name="B"><Witness/></node></node>)");
    const auto witnesses = top->GetAllInChildren<Witness>();
    witnesses[0]->poked.Fire(7);
    EXPECT_EQ(witnesses[1]->number, 7);
    EXPECT_EQ(witnesses[1]->other, witnesses[0]);
    EXPECT_FALSE(witnesses[1]->node->IsShown());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    const Ref<Node> parent = Make(R"(<node position="1 0 0" rotation="0 90 0" scale="2"/>)");
    const Ref<Node> child = Make(R"(<node position="5 0 0"/>)");
    child->SetParent(parent);
    // The child is 4 units from the parent along x. Turned back by 90 degrees and divided by the
    // scale of 2, that becomes 2 along z.
    EXPECT_NEAR(Distance(child->LocalPosition(), {0, 0, 2}), 0, 1e-5);
    EXPECT_NEAR(Distance(child->WorldScale(), Vec3(1)), 0, 1e-5);
    parent->SetYaw(0);
    // With the turn gone, the local 2 along z counts double: 1, 0, 0 plus 0, 0, 4.
    EXPECT_NEAR(Distance(child->Position(), {1, 0, 4}), 0, 1e-5);
}

TEST_F(SceneTest, AHeldSceneWaitsForItsReleaseAndSparesKeptNodes) {
    const Ref<Node> passing = Node::Create("Passing");
    const Ref<Node> kept = Node::Create("Kept");
    kept->KeepAcrossScenes();
    const auto load = Scene::LoadHeld(90);
    ASSERT_TRUE(RunUntil([&] { return load->IsReady(); }));
    // Being ready must not be enough to change scenes: after five more frames the old node lives
    // and nothing of the new scene has been created.
    RunFrames(5);
    EXPECT_TRUE(passing);
    EXPECT_EQ(Calls(), "");
    load->Release();
    RunFrames(2);
    EXPECT_EQ(Calls(), "A.Create B.Create A.Show B.Show A.Start B.Start");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::CurrentName(), "TestYard");
}

TEST_F(SceneTest, APoolHandsOutInRotationAndGrows) {
    Pool pool(Template::FromXml(R"(<node name="A"><Witness/></node>)"), 2);
    // The pool makes its objects ahead of time, and each goes through Create and Show once before
    // it is put away hidden.
    EXPECT_EQ(Calls(), "A.Create A.Show A.Hide A.Create A.Show A.Hide");
    const Ref<Node> first = pool.Take({1, 2, 3});
    // The first is still hidden at this point, so a pool that simply looked for a hidden object
    // would hand it out twice.
    const Ref<Node> second = pool.Take({});
    EXPECT_NE(first, second) << "a taken object may stay hidden for a while";
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
    first->Show();
    second->Show();
    // Both objects are shown and thus in use, so the pool has to make a third.
    pool.Take({});
    EXPECT_EQ(pool.Objects().Count(), 3);
    pool.Clear();
    EXPECT_FALSE(pool.Take({}));
}

}  // namespace
