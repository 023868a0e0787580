/*
 * Builds a canvas with a stack manager, two slots and four screens, and checks where panels stand
 * as they are pushed and taken back. Every push and step back goes through the manager and then
 * runs half a second, so that bounds, visibility and time scale are read after the move and not
 * during it.
 */
#include "engine/ui/Widget.h"
#include "game/core/ui/UIStack.h"
#include "game/core/ui/UIStackManager.h"
#include "game/support/SignedInTest.h"

namespace {

class PanelStackTest : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        canvas = Make(R"(
            <canvas>
              <UIStackManager StackBlur="Backdrop"><posList><item>10 20</item><item>30 40</item></posList></UIStackManager>
              <TimeScaler/>
              <node name="Backdrop" hidden="true"/>
              <screen name="A"/><screen name="B"/><screen name="C"/><screen name="Pause" isPauseMenu="true"/>
            </canvas>)");
        SDB::InitSingleton();
    }

    UIStackManager& Stack() { return *canvas->Get<UIStackManager>(); }
    void Push(const std::string& name) {
        Stack().AddStackUI(canvas->FindNode(name)->Get<UIStack>());
        RunSeconds(0.5f);
    }
    void Back() {
        Stack().BackStackUI();
        RunSeconds(0.5f);
    }
    Rect BoundsOf(const std::string& name) { return canvas->FindNode(name)->Get<Widget>()->Bounds(); }
    float TopOf(const std::string& name) { return BoundsOf(name).corner.y; }
    bool IsShown(const std::string& name) { return canvas->FindNode(name)->IsShown(); }

    Ref<Node> canvas;
};

// The second push of A adds nothing, so two panels are counted. The newest panel takes the first
// slot, at 10, and B moves down to the second, at 30, until Back returns it to 10. The backdrop
// stays up as long as one panel is left.
TEST_F(PanelStackTest, PanelsMoveToTheSlotOfTheirDepthAndTheLastTakesTheBackdropWithIt) {
    Push("B");
    Push("A");
    Push("A");
    EXPECT_EQ(Stack().stackList.Count(), 2);
    EXPECT_EQ(TopOf("A"), 10);
    EXPECT_EQ(TopOf("B"), 30);
    for (const char* name : {"A", "B"}) {
        EXPECT_EQ(BoundsOf(name).corner.x, 22) << name;
        // A left edge of 22 and a width 44 less than the canvas leave 22 on each side, whichever
        // slot the panel is in.
        EXPECT_EQ(BoundsOf(name).size.x, canvas->Get<Widget>()->Bounds().size.x - 44) << name;
    }
    Back();
    EXPECT_FALSE(IsShown("A"));
    EXPECT_EQ(TopOf("B"), 10);
    EXPECT_TRUE(IsShown("Backdrop"));
    Back();
    EXPECT_FALSE(IsShown("B") || IsShown("Backdrop"));
}

// A is pushed last and stands at 10, B at 30. C is third, and as there is no third slot it stays
// at 30 with B.
TEST_F(PanelStackTest, PanelsDeeperThanTheSlotsShareTheDeepestSlot) {
    for (const char* name : {"C", "B", "A"}) Push(name);
    EXPECT_EQ((List<float>{TopOf("A"), TopOf("B"), TopOf("C")}), (List<float>{10, 30, 30}));
    Back();
    EXPECT_EQ((List<float>{TopOf("B"), TopOf("C")}), (List<float>{10, 30}));
}

TEST_F(PanelStackTest, APauseMenuStopsTimeOnceItIsThereAndAnotherPanelResumesIt) {
    Push("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    // Full opacity with time at 0 shows that the menu is not left half faded in by its own stop.
    EXPECT_EQ(canvas->FindNode("Pause")->Get<Widget>()->Opacity(), 1);
    Push("A");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
