/*
 * Drives the lobby's screens and widgets as a player would and reads back what they show. A test
 * either loads the whole main scene or builds one widget from a template or a line of markup,
 * calls its component directly, lets game time run and then checks text, scale or visibility.
 * Checks made before any time has run look at the first state of an animation, so moving a
 * RunSeconds call changes what is tested.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/records/SO_Resources.h"
#include "game/core/ui/UIStack.h"
#include "game/core/ui/UIStackManager.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/UIManager.h"
#include "game/hub/items/Entity_Reward.h"
#include "game/hub/items/UIProb.h"
#include "game/hub/lobby/UIBOTTOM.h"
#include "game/hub/ranking/Entity_Ranking.h"
#include "game/hub/ranking/UIPopRanking.h"
#include "game/hub/widgets/Anim_FX.h"
#include "game/hub/widgets/ScaleButtons.h"
#include "game/support/SignedInTest.h"

namespace {

using LobbyTest = SignedInTest;

// The path has to lead to a node that carries a Text; "." means the root itself.
std::string TextAt(Ref<Node> root, const std::string& path) {
    return root->FindNode(path)->Get<Text>()->GetText();
}

TEST_F(LobbyTest, TheTutorialUnlocksMissionsWhenItsFirstStepIsDoneAndBattlesWhenItIsClaimed) {
    const auto unlocked = [] {
        std::string keys;
        // OTHER is no menu key and checks that an unknown key stays locked.
        for (const std::string key : {"MISSION", "BATTLE", "AGENT", "INVEN", "SHOP", "OTHER"})
            if (UIBOTTOM::CheckUnlockButton(key)) keys += key + " ";
        return keys;
    };
    EXPECT_EQ(unlocked(), "");
    DB().SetMissionCompleted(MissionGroup::Guide, GuideMission::Briefing);
    EXPECT_EQ(unlocked(), "MISSION ");
    DB().SetMissionStatus(MissionGroup::Guide, DBHelper::GetMissionKey(GuideMission::Briefing), MissionState::Claimed);
    EXPECT_EQ(unlocked(), "MISSION BATTLE ");
}

// The menu's mark says whether there is anything to claim, as the missions screen found when it last looked.
TEST_F(LobbyTest, ClosingTheMissionsPutsTheirMenuMarkBackToWhatTheScreenFound) {
    // Set before the scene loads, so the missions screen finds a reward to claim when it opens.
    DB().SetMissionStatus(MissionGroup::Daily, DBHelper::GetMissionKey(DailyMission::Training), MissionState::Complete);
    LoadScene("__MAIN");
    const Ref<Node> mark = SDB::UM->UIBottom->node->FindNode("MISSION/Mark");
    UIStackManager& stack = *UIStackManager::Instance();
    stack.AddStackUI(Scene::Root().FindNode("MissionMenu")->Get<UIStack>());
    RunSeconds(0.5f);
    // Clears the mark by hand while the screen is open. If it is shown at the end, closing the
    // screen must have put it back.
    SDB::UM->UIBottom->SetMarkButton("MISSION", false);
    stack.BackStackUI();
    RunSeconds(0.5f);
    EXPECT_TRUE(mark->IsShown());
}

TEST_F(LobbyTest, ATeamScreensCardsGrowToTheirHeightAsItOpensAndAgainNextTime) {
    LoadScene("__MAIN");
    const Ref<Node> screen = Scene::Root().FindNode("TeamCW");
    const Ref<Node> cards = screen->FindNode("Sliding");
    UIStackManager::Instance()->AddStackUI(screen->Get<UIStack>());
    // No frame has run yet, so the cards must be flat from the start, or they would flash at full
    // height. After 0.1 s they are about half grown.
    EXPECT_EQ(cards->LocalScale().y, 0);
    RunSeconds(0.1f);
    EXPECT_NEAR(cards->LocalScale().y, 0.5f, 0.1f);
    screen->Hide();
    // Hiding in the middle of the growth jumps to the full height, so the cards are not left
    // squashed. The next Show starts again from 0.
    EXPECT_EQ(cards->LocalScale().y, 1) << "closed while it grew";
    screen->Show();
    EXPECT_EQ(cards->LocalScale().y, 0);
    RunSeconds(0.25f);
    EXPECT_EQ(cards->LocalScale().y, 1);
}

TEST_F(LobbyTest, ATapOnAnyRewardRowTellsAboutItsItemEvenWhenTheRowIsEmpty) {
    LoadScene("__MAIN");
    const Ref<Node> info = SDB::UM->UI_Resources->node;
    for (const bool isEmpty : {false, true}) {
        const Ref<Entity_Reward> row = Template("RewardCell").Create(SDB::UM->node)->Get<Entity_Reward>();
        row->SetEntity(Item::DataPiece, 3, 3, isEmpty);
        row->ShowResourceInfo();
        EXPECT_TRUE(info->IsShown()) << isEmpty;
        EXPECT_EQ(TextAt(info, "About"), SDB::GetLang(DB().dicResources.At(Item::DataPiece)->Desc)) << isEmpty;
        // Hidden again, or the second pass would find the panel still open from the first.
        info->Hide();
    }
}

TEST_F(LobbyTest, LowPowerStillHoldsAfterARestart) {
    DB().SetLowPowerMode("1");
    // The setter changes the row in memory; without this awaited save the restart would bring back
    // the old setting.
    Await(DB().SetSettingTableAsync());
    Restart();
    LoadScene("__MAIN");
    RunSeconds(1);
    EXPECT_EQ(Engine::Use<Renderer>().RenderHeight(), 480);
    // Level "2" means 60 frames a second at full power. Low power holds it to 25 even when the
    // level is set after the scene has loaded.
    DB().SetFPS("2");  // as the intro does
    EXPECT_EQ(Engine::Use<Renderer>().FrameRate(), 25);
}

TEST_F(LobbyTest, ARankingRowUnpacksTheTimeFromTheScore) {
    const struct {
        const char *key, *points, *score, *time;
    } cases[] = {{"LEGEND", "1499880", "15F", "02 : 00"},
                 {"LEGEND", "100000", "1F", "00 : 00"},
                 {"CW", "875", "875", "02 : 05"},
                 {"SC", "5", "", ""}};
    for (const auto& [key, points, score, time] : cases) {
        const Ref<Node> row = Template("RankingRow").Create();
        row->Get<Entity_Ranking>()->SetEntity(key, {"Vex", points, 3}, "ui/medal2");
        EXPECT_EQ(TextAt(row, "Score"), score);
        EXPECT_EQ(TextAt(row, "Time"), time);
    }
}

TEST_F(LobbyTest, ARankingThatIsReopenedBeforeItsAnswerIsListedOnce) {
    Await(SDB::BM->UpdateRankingScore("SCORE", 299950));
    const Ref<Node> window = Template("RankingPopUp").Create(Make("<canvas/>"));
    window->Get<UIPopRanking>()->ShowPopRanking("LEGEND");
    // Closed and opened again before anything is awaited, so two requests are under way. Both
    // answers arrive during Settle, and the rows must not be added twice.
    window->Hide();
    window->Get<UIPopRanking>()->ShowPopRanking("LEGEND");
    Settle();
    EXPECT_EQ(window->FindNode("Rows")->ChildCount(), 1);
    // 299950 is 50 s short of 300000, hence the third floor.
    EXPECT_EQ(TextAt(window, "Rows/Score"), "3F");
}

TEST_F(LobbyTest, ASideBannerCountsItsRepeatsUntilItEnds) {
    const Ref<Node> banner = Make(R"(<text hidden="true"><Anim_FX/><Animator machine="pulse"/></text>)");
    // The first start shows no number; the count appears from the second one on. EndAnimation sets
    // it back, so the start after it is again without a number.
    for (const char* count : {"", "X 2", "X 3"}) {
        banner->Get<Anim_FX>()->RestartSideFX();
        EXPECT_EQ(TextAt(banner, "."), count);
    }
    banner->Get<Anim_FX>()->EndAnimation();
    banner->Get<Anim_FX>()->RestartSideFX();
    EXPECT_EQ(TextAt(banner, "."), "");
}

TEST_F(LobbyTest, AWindowGrowsFromItsButtonToTheMiddleAndShrinksAway) {
    const Ref<Node> canvas = Make(R"(
        <canvas>
          <button anchor="top-left"><ScaleUpButton targetObject="Window"/></button>
          <box name="Window" size="200" anchor="bottom" hidden="true"><button><ScaleDownButton/></button></box>
        </canvas>)");
    const Ref<Widget> window = canvas->FindNode("Window")->Get<Widget>();
    canvas->GetInChildren<ScaleUpButton>()->OnScaleUp();
    // Checked before any time runs: the window begins as a point with no size at the button, not
    // at its own bottom anchor.
    EXPECT_EQ(window->Bounds(), (Rect{{100, 28}, {0, 0}}));
    RunSeconds(0.3f);
    // A window of 200 with its corner at 540, 260 has its middle at 640, 360. The small tolerance
    // allows for rounding in the animation.
    EXPECT_LT(Length(window->Bounds().corner - Vec2(540, 260)), 0.01f);
    canvas->GetInChildren<ScaleDownButton>()->OnScaleDown();
    RunSeconds(0.3f);
    EXPECT_FALSE(window->node->IsShown());
}

TEST_F(LobbyTest, TouchesPassThroughTheClearPartsOfAnAlphaButton) {
    Make(R"(<canvas><button size="400" picture="ui/stick_knob"><ImageCutOut/><AlphaButton/></button></canvas>)");
    RunFrames(1);
    const auto isCaught = [](Vec2 point) { return static_cast<bool>(Engine::Use<Ui>().WidgetAt(point)); };
    // The button covers 440 to 840 across and 160 to 560 down. The first point lies 100 right of
    // the middle, on the disc. The second is inside the square but about 269 from the middle,
    // beyond the disc's 200. The third is 10 from the middle, where the picture is cut out.
    EXPECT_TRUE(isCaught({740, 360}));
    EXPECT_FALSE(isCaught({450, 170})) << "beside the disc";
    EXPECT_FALSE(isCaught({650, 360})) << "in the hole";
}

}  // namespace
