#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/scenes/LoadProgress.h"
#include "support/EngineTest.h"

using LoadingTest = EngineTest;

// A held load is complete once it is built, and its share is shown as it stands, not rounded to whole percent.
TEST_F(LoadingTest, AHeldLoadCountsAsCompleteWhenBuiltAndShowsItsShareAsItStands) {
    const Ref<Node> screen = Make(R"(<canvas><slider name="Bar"/><text name="Percent"/></canvas>)");
    Slider& slider = *screen->FindNode("Bar")->Get<Slider>();
    Text& text = *screen->FindNode("Percent")->Get<Text>();
    const auto load = Scene::LoadHeld("Pair");
    List<std::string> shown;
    for (int frame = 0; frame < 5 && !ShowLoadProgress(*load, slider, text); ++frame) {
        shown.push_back(text.GetText());
        RunFrames(1);
    }
    shown.push_back(text.GetText());
    EXPECT_EQ(shown, (List<std::string>{"33.33334%", "66.66667%", "100%"}));
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_FLOAT_EQ(load->Progress(), SceneLoad::Built);
}
