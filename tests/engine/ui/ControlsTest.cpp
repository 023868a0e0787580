/*
 * Builds small canvases from markup, works them with touches, keys and typed text, and checks
 * which events the controls send. Note and NoteToggle add listeners that append words to one
 * string, so the order of events shows as well as their number. Heard returns that string and
 * empties it, so an expectation covers only what happened since the last call.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

// The centre of a canvas of 1280 by 720, where a widget without an anchor or offset lies.
constexpr Vec2 Middle{640, 360};

class ControlsTest : public UiTest {
protected:
    void Note(Event& event, const std::string& word) {
        event.Add(canvas, [this, word] { heard += word + " "; });
    }
    void NoteToggle(const std::string& name) {
        // The toggle is looked up again when the event comes, so the sign shows its state at that
        // moment.
        At<Toggle>(name).onChange.Add(canvas,
                                      [this, name] { heard += name + (At<Toggle>(name).IsOn() ? "+ " : "- "); });
    }
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(ControlsTest, ATapReachesAButtonOnlyWhenNothingIsInTheWay) {
    // Later siblings lie on top. An image lets the tap through, a shade stops it unless its box is
    // inert, and a disabled button still takes it. The clipping box spans x 685 to 695, so a tap
    // at 640 misses it.
    const std::pair<const char*, bool> cases[] = {
        {R"(<button name="X"/><image size="fill" background="#000"/>)", true},
        {R"(<button name="X"/><shade/>)", false},
        {R"(<button name="X"/><box size="fill" inert="true"><shade/></box>)", true},
        {R"(<button name="X"/><button interactable="false"/>)", false},
        {R"(<button name="X" interactable="false"/>)", false},
        {R"(<canvas order="1"><button name="X"/></canvas><shade/>)", true},
        {R"(<box size="10" offset="50 0" clip="true"><button name="X"/></box>)", false},
        {R"(<button name="X" scale="0"/>)", false},
    };
    for (const auto& [widgets, isClicked] : cases) {
        Build(widgets);
        Note(At<Button>("X").onClick, "click");
        Tap(Middle);
        EXPECT_EQ(Heard() == "click ", isClicked) << widgets;
        // Build only points canvas at the new nodes, so the old ones must be hidden or they could
        // take the next tap.
        canvas->Hide();
    }
}

TEST_F(ControlsTest, APressThatEndsElsewhereOrIsHiddenReleasesWithoutAClick) {
    Build(R"(<button name="X"/>)");
    Button& button = At<Button>("X");
    Note(button.onPress, "press");
    Note(button.onRelease, "release");
    Note(button.onClick, "click");
    Tap(Middle);
    EXPECT_EQ(Heard(), "press release click ");
    Down(Middle);
    Up({10, 10});
    EXPECT_EQ(Heard(), "press release ");
    Down(Middle);
    // Hiding ends the press. The button is back before the finger lifts on it, yet there is no
    // click and no second release.
    button.node->Hide();
    button.node->Show();
    Up(Middle);
    EXPECT_EQ(Heard(), "press release ");
}

TEST_F(ControlsTest, AGroupSwitchesTheOldToggleOffFirstAndOnlyOnAChange) {
    Build(R"(<tabs><tab name="A" on="true"/><tab name="B"/><tab name="C" hidden="true" interactable="false"/></tabs>)");
    for (const char* name : {"A", "B", "C"}) NoteToggle(name);
    Tap("B");
    EXPECT_EQ(Heard(), "A- B+ ");
    Tap("B");
    At<Toggle>("B").SetOn(true);
    EXPECT_EQ(Heard(), "");
    // A hidden toggle that takes no taps can still be switched on by code, and its group reacts as
    // usual.
    At<Toggle>("C").SetOn(true);
    canvas->GetInChildren<ToggleGroup>()->SwitchAllOff();
    EXPECT_EQ(Heard(), "B- C+ C- ");
}

TEST_F(ControlsTest, ADragScrollsInPlaceOfClickingThenGlidesAndStopsAtTheEnd) {
    Build(
        R"(<scroll name="View" size="200" gap="0"><repeat count="6"><button name="{i}" size="200 100"/></repeat></scroll>)");
    ScrollView& view = At<ScrollView>("View");
    Note(At<Button>("1").onClick, "click");
    Down({640, 400});
    for (const float y : {380, 360, 340, 320, 300}) MoveTo({640, y});
    // Six buttons of 100 in a view of 200 leave 400 to scroll; the finger moved 100, and 100 / 400
    // = 0.25.
    EXPECT_FLOAT_EQ(view.Position(), 0.25f);
    Up({640, 300});
    RunSeconds(2);
    EXPECT_GT(view.Position(), 0.6f);
    EXPECT_EQ(Heard(), "");

    input.Wheel(Middle, -50);
    RunFrames(1);
    EXPECT_EQ(view.Position(), 1);
    // At the end of the list this button lies outside the view, and Tap aims at its bounds, so it
    // must be brought back first.
    view.Reveal(At("1"));
    Tap("1");
    EXPECT_EQ(Heard(), "click ");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndFillsClamp) {
    Build(R"(<slider name="X" width="400"/>)");
    Down({540, 360});
    // The bar runs from x 440 to 840, so 540 is a quarter of the way.
    EXPECT_FLOAT_EQ(At<Image>("BarFill").Fill(), 0.25f);
    MoveTo({1200, 100});
    EXPECT_EQ(At<Slider>("X").Value(), 1);
    At<Slider>("X").SetValue(std::nanf(""));
    EXPECT_EQ(At<Image>("BarFill").Fill(), 0);
}

TEST_F(ControlsTest, AFieldEditsByCharactersAndKeepsItsKeysFromTheGame) {
    Build(R"(<field name="X" width="400" limit="4"/>)");
    InputField& field = At<InputField>("X");
    Note(field.onSubmit, "submit");
    Note(field.onEndEdit, "end");
    Tap("X");
    input.Compose("하");
    input.SetKey("Backspace", true);
    input.Type("한글abc");
    // The limit of 4 cut the text to "한글ab". Both presses of Left count though the key is not
    // released between them, so Backspace removes 글. Space adds nothing, since characters come
    // only through Type.
    for (const char* key : {"Left", "Left", "Backspace", "Space"}) input.SetKey(key, true);
    input.Type("é");
    RunFrames(1);
    EXPECT_EQ(field.GetText(), "한éab");
    EXPECT_FALSE(Input::IsHeld("EVADE"));

    input.SetKey("Return", true);
    Tap("X");
    input.SetKey("Escape", true);
    RunFrames(1);
    EXPECT_FALSE(Input::WasBackPressed());
    // Return submits and ends the edit; Escape only ends it.
    EXPECT_EQ(Heard(), "submit end end ");
}

}  // namespace
