/*
 * Plays named animation machines on a small node tree and checks what reaches the components
 * around them. Clip events call Note on a listener, which collects digits in a string; tracks move
 * its level field and a lamp node; and a node that follows a bone shows the resulting pose. Tests
 * set parameters, run frames, then read these traces. The last test leaves the engine out and
 * checks a posture's skin matrices directly.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Posture.h"
#include "support/EngineTest.h"

namespace {

class ClipListener : public Component {
public:
    // Events and tracks find their targets by these registered names, so renaming one breaks the
    // clips that use it.
    static void Describe(Schema<ClipListener>& schema) {
        schema.Field("level", &ClipListener::level).Operation("Note", &ClipListener::Note);
    }

    void Note(int number) {
        // The digit is added before the callback runs, so an event that makes the test react is
        // itself part of the notes.
        notes += std::to_string(number);
        if (onNote) onNote(number);
    }

    std::string notes;
    std::function<void(int)> onNote;
    float level = 0;
};
REGISTER_CLASS(ClipListener);

class AnimatorTest : public EngineTest {
protected:
    // Tip sits one unit above the mast bone, so its position reveals how the skeleton is posed.
    // Lamp is there for the panel machine.
    void Start(const std::string& machine) {
        node = Make(R"(<node><Pose skeleton="crane"/><ClipListener/><Animator machine=")" + machine + R"("/>
            <node name="Lamp"/><node name="Tip"><BoneFollower bone="mast" offset="0 1 0"/></node></node>)");
        animator = node->Get<Animator>();
        listener = node->Get<ClipListener>();
    }
    // Reading also clears, so each check sees only the events since the last one.
    std::string Notes() { return std::exchange(listener->notes, {}); }
    Vec3 Tip() { return node->FindNode("Tip")->Position(); }

    Ref<Node> node;
    Ref<Animator> animator;
    Ref<ClipListener> listener;
};

TEST_F(AnimatorTest, EventsFireOnceAndInOrderAtAnySpeed) {
    // At speed 0.1, six seconds play only 0.6 seconds of clip, and the whole swing must fit into
    // that. At 500, events passed within a single frame must still each fire, in order.
    for (const float speed : {0.1f, 1.0f, 7.0f, 500.0f}) {
        Start("test_events");
        animator->speed = speed;
        animator->SetTrigger("Swing");
        RunSeconds(6);
        EXPECT_EQ(Notes(), "1234") << "at speed " << speed;
        EXPECT_TRUE(animator->IsInState("Idle"));

        animator->SetBool("Spin", true);
        RunFrames(61);
        // Spin loops with one event per 0.1 seconds of clip time, and the added one is the event
        // at its start. Were the frames to last 1.02 seconds, speed 7 would cover 7.14 seconds and
        // give 71 + 1 events.
        EXPECT_EQ(std::ssize(Notes()), FloorToInt(61 * FrameSeconds * speed / 0.1f) + 1) << "at speed " << speed;
    }
}

TEST_F(AnimatorTest, AHandlerCanFreezeLeaveOrHideTheClipBeforeItsNextEvent) {
    // Each reaction runs inside event 2. The last column holds the digits expected once play goes
    // on: a frozen clip resumes with 3 and 4, while the other cases have left the clip for good.
    const struct {
        const char* name;
        std::function<void()> react;
        const char* afterwards;
    } cases[] = {
        {"freeze", [&] { animator->speed = 0; }, "34"},
        {"leave", [&] { animator->SetTrigger("Over"); }, ""},
        {"rebind", [&] { animator->Rebind(); }, ""},
        {"hide", [&] { node->Hide(); }, ""},
    };
    for (const auto& test : cases) {
        Start("test_events");
        listener->onNote = [&](int number) {
            if (number == 2) test.react();
        };
        // High speed packs the events together, so 3 and 4 come right behind 2 and must be held
        // back by the reaction.
        animator->speed = 100;
        animator->SetTrigger("Swing");
        RunSeconds(1);
        EXPECT_EQ(Notes(), "12") << test.name;
        animator->speed = 1;
        node->Show();
        RunSeconds(1);
        EXPECT_EQ(Notes(), test.afterwards) << test.name;
    }
}

TEST_F(AnimatorTest, TriggersWaitUntilTheyAreUsedAndCanStartAStateAgain) {
    Start("test_events");
    animator->SetTrigger("Armed");
    animator->SetTrigger("Swing");
    RunSeconds(0.1f);
    animator->SetTrigger("Swing");
    animator->SetInt("Step", 2);
    RunSeconds(1);
    // The first swing notes 1, the second trigger starts the state again after 0.1 seconds, and
    // that run notes 1234. Armed was set at the outset and reads false only once a transition has
    // used it.
    EXPECT_EQ(Notes(), "11234");
    EXPECT_TRUE(animator->IsInState("Second"));
    EXPECT_FALSE(animator->GetBool("Armed"));

    animator->SetTrigger("Swing");
    animator->SetTrigger("Over");
    RunSeconds(1);
    EXPECT_TRUE(animator->IsInState("Over"));
    // Must also drop any Swing still waiting; otherwise a new swing would leave digits in the
    // notes.
    animator->Rebind();
    RunSeconds(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(Notes(), "");
}

TEST_F(AnimatorTest, APanelsFieldsMoveWhileTheGameIsPausedAndFinishWhenCutShort) {
    Start("test_panel");
    const Ref<Node> lamp = node->FindNode("Lamp");
    // Game time now stands still, so the movement below has to come from time that ignores the
    // scale.
    Time::SetScale(0);
    animator->SetTrigger("Open");
    RunSeconds(0.5f);
    EXPECT_NEAR(listener->level, 5, 0.01f);
    EXPECT_LT(Distance(lamp->LocalPosition(), {1, 2, 0}), 0.01f);
    EXPECT_FALSE(lamp->IsShown());

    animator->SetTrigger("Dim");
    RunSeconds(0.5f);
    EXPECT_NEAR(listener->level, 3, 0.01f);
    EXPECT_TRUE(lamp->IsShown());
}

TEST_F(AnimatorTest, MovementBlendsUnderALayerThatMovesOnlyItsOwnBones) {
    Start("test_crane");
    animator->SetFloat("X", 1);
    animator->SetFloat("Y", 1);
    RunSeconds(0.5f);
    EXPECT_LT(Distance(Tip(), {1, 4, 1}), 0.01f);
    animator->SetTrigger("Lift");
    RunSeconds(0.5f);
    // Only the height changes, by one unit. Had the layer written to bones other than its own, the
    // blended x and z would be lost.
    EXPECT_LT(Distance(Tip(), {1, 5, 1}), 0.01f);
    animator->SetTrigger("Park");
    RunSeconds(0.5f);
    EXPECT_LT(Distance(Tip(), {0, 4, 0}), 0.01f);
}

TEST_F(AnimatorTest, TheCheckFindsAnEventOrATrackThatLeadsNowhere) {
    for (const std::string machine : {"test_events", "test_panel"}) {
        Start(machine);
        EXPECT_NO_THROW(animator->CheckBindings());
        // With no listener and no lamp in the tree, the same events and tracks have no target.
        const Ref<Node> bare = Make(R"(<node><Animator machine=")" + machine + R"("/></node>)");
        EXPECT_THROW(bare->Get<Animator>()->CheckBindings(), AssetError);
    }
}

TEST(Posture, BothLimbsReachTheirPlaceAndAimHoweverTheTrunkIsTurned) {
    const Skeleton& crane = Skeleton::Named("crane");
    // The hook is described once, for the right side; the left one gets the same place and aim
    // with x negated.
    const Data pose =
        Data::FromJson(R"({"mast": [20, 15, 0], "hook": {"reach": [0.8, 2.2, 1], "aim": [0, 90, 0]}})", "");
    const std::vector<Mat4> skin = Posture(pose, {&crane}).Skin();
    for (const auto& [name, side] : {std::pair{"hookR", 1.0f}, std::pair{"hookL", -1.0f}}) {
        const int hook = crane.Find(name);
        // A skin matrix carries a point from the rest pose to the posed one, so applied to the
        // bone's rest joint it gives the hook's actual place.
        EXPECT_LT(Distance(skin[hook] * Vec4(crane.bones[hook].joint, 1), {0.8f * side, 2.2f, 1}), 1e-3f) << name;
        // The third column is where the z axis ends up. A turn of 90 degrees about y takes z to x,
        // and to -x on the mirrored side.
        EXPECT_LT(Distance(skin[hook][2], {side, 0, 0}), 1e-3f) << name;
    }
}

}  // namespace
