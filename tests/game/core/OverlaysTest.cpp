/*
 * Tests the layers that lie over a scene: pop-ups, notices and toasts. Requests go to the shared
 * services in SDB, time is run on, and the result is read from nodes found by their path under the
 * scene's root. Buttons are pressed through the input system, so a pop-up has to have opened
 * before it is tapped. Notices wait for game time while toasts do not, which is why some tests set
 * the time scale first.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/PopControl.h"
#include "game/core/ui/StackPanel.h"
#include "game/core/ui/ToastControl.h"
#include "game/support/SignedInTest.h"

namespace {

using OverlaysTest = SignedInTest;

// The result is dereferenced at once, so the path must exist.
Node& At(const std::string& path) {
    return *Scene::Root().FindNode(path);
}

std::string TextAt(const std::string& path) {
    return At(path).GetInChildren<Text>()->GetText();
}

void Tap(const std::string& path) {
    const Vec2 middle = At(path).Get<Widget>()->Bounds().Center();
    // Press and release are both sent before the one frame that handles them.
    Engine::Use<Input>().TouchDown(0, middle);
    Engine::Use<Input>().TouchUp(0, middle);
    RunFrames(1);
}

TEST_F(OverlaysTest, APopUpThatAButtonOpensOutlivesTheCloseOfTheFirst) {
    // The second pop-up is asked for from within the first one's button, while the first is about
    // to close. That close must neither hide the new one nor leave the old OK button on it.
    SDB::POP->Pop(
        {.str_Desc = "first", .UA_OK = [] { SDB::POP->Pop({.str_Desc = "second", .UA_RETRY = PopControl::Empty}); }});
    RunSeconds(0.3f);
    Tap("PopUp/OK");
    RunSeconds(1);
    EXPECT_EQ(TextAt("PopUp/Desc"), "second");
    EXPECT_TRUE(PopUpOffers("RETRY"));
    EXPECT_FALSE(PopUpOffers("OK"));

    Tap("PopUp/RETRY");
    RunSeconds(0.4f);
    EXPECT_FALSE(At("PopUp").IsShown());
    EXPECT_EQ(SDB::POP->count, 0);
}

TEST_F(OverlaysTest, AClosingPopUpTakesNoSecondPress) {
    int presses = 0;
    SDB::POP->Ask("sure?", [&] { ++presses; });
    RunSeconds(0.3f);
    Tap("PopUp/OK");
    // One frame after the first tap the pop-up is still closing, and the action must not run
    // again.
    Tap("PopUp/OK");
    EXPECT_EQ(presses, 1);
}

TEST_F(OverlaysTest, NoticesWaitForGameTimeAndComeHalfASecondApart) {
    Time::SetScale(0);
    for (const char* text : {"one", "two"}) SDB::SP->AddSPanel(text);
    RunSeconds(1);
    EXPECT_EQ(At("Notices").ChildCount(), 0);
    Time::SetScale(1);
    // The spans add up to looks at 0.6, 1.1, 4.3 and 4.8 s: the notices come one after the other
    // and leave in the same order, half a second apart.
    for (const auto [seconds, count] : {std::pair{0.6f, 1}, {0.5f, 2}, {3.2f, 1}, {0.5f, 0}}) {
        RunSeconds(seconds);
        EXPECT_EQ(At("Notices").ChildCount(), count);
    }
}

TEST_F(OverlaysTest, ARepeatedNoticeStaysOneLineAndLastsFromItsLastAsking) {
    SDB::SP->AddSPanel("no");
    RunSeconds(0.6f);
    // The notice is asked for again at 0.6, 1.6 and 2.6 s and must stay a single line. The other
    // one follows at 3.6, so at 4.2 both are there, at 6.8 only the later one, and at 7.8 none.
    for (int i = 0; i < 3; ++i) {
        SDB::SP->AddSPanel("no");
        RunSeconds(1);
    }
    SDB::SP->AddSPanel("other");
    for (const auto [seconds, count] : {std::pair{0.6f, 2}, {2.6f, 1}, {1.0f, 0}}) {
        RunSeconds(seconds);
        EXPECT_EQ(At("Notices").ChildCount(), count);
    }
}

// What a notice tells is heard before it is read: a gain of money, of anything else, a refusal, or plain news.
TEST_F(OverlaysTest, NoticesAreHeardByWhatTheyTell) {
    const auto sources = SDB::SM->node->GetAllInChildren<AudioSource>();
    const struct {
        std::function<void()> tell;
        std::string sound;
    } cases[] = {{[] { DB().UpdateResource(Item::Coin, 10, true); }, "ui_coin"},
                 {[] { DB().UpdateResource(Item::TrainingTicket, 1, true); }, "ui_reward"},
                 {[] { DB().UpdateCredit(-1000000); }, "ui_deny"},
                 {[] { SDB::SP->AddSPanel("news"); }, "ui_toast"}};
    for (const auto& [tell, sound] : cases) {
        // Long enough for the notice and sound of the round before to be over.
        RunSeconds(4);
        tell();
        RunSeconds(0.6f);
        // A wrong sound counts 100, so the sum is 1 only if the expected sound plays once and
        // nothing else plays beside it.
        int heard = 0;
        // The first two sources are left out of the count.
        for (int pooled = 2; pooled < sources.Count(); ++pooled)
            if (sources[pooled]->IsPlaying()) heard += sources[pooled]->sound == sound ? 1 : 100;
        EXPECT_EQ(heard, 1) << sound;
    }
}

TEST_F(OverlaysTest, ToastsTakeTurnsWhileTheGameIsPaused) {
    Time::SetScale(0);
    SDB::TOS->AddToastQ(1, "MISSION", "one");
    SDB::TOS->AddToastQ(2, "MISSION", "two");
    for (const char* text : {"one", "two"}) {
        // Each toast takes 2.55 s of this loop and is looked at in its middle, when the banner is
        // fully opaque. Game time stands still throughout, so toasts must run on real time.
        RunSeconds(1.25f);
        EXPECT_EQ(TextAt("Toasts/Desc"), text);
        EXPECT_EQ(At("Toasts/Banner").Get<Widget>()->Opacity(), 1);
        RunSeconds(1.3f);
    }
    EXPECT_EQ(At("Toasts/Banner").Get<Widget>()->Opacity(), 0);
}

}  // namespace
