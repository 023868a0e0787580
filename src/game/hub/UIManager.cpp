// The screens of a scene, and the hub's small actions.
#include "game/hub/UIManager.h"

#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/player/Player.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/Platform.h"
#include "game/core/services/OPControl.h"
#include "game/core/ui/PopControl.h"
#include "game/core/ui/StackPanel.h"
#include "game/core/ui/UIStack.h"
#include "game/core/ui/WebViewManager.h"
#include "game/data/ads/AdsManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/chat/Frame_Chat.h"
#include "game/hub/dialog/DialogManager.h"
#include "game/hub/dialog/Frame_Guide.h"
#include "game/hub/dialog/Frame_GuideNext.h"
#include "game/hub/items/UIPopDisassemble.h"
#include "game/hub/items/UIProb.h"
#include "game/hub/lobby/UIBOTTOM.h"
#include "game/hub/lobby/UISpecial.h"
#include "game/hub/top/UITOP.h"
#include "game/hub/widgets/HelpPanel.h"
#include "game/hub/widgets/PageScroll.h"
#include "game/hub/widgets/ReviewPanel.h"
#include "game/hub/widgets/SyncPanel.h"
#include "game/run/GameManager.h"
#include "game/run/ui/LegendPanel.h"
#include "game/run/ui/PausePanel.h"
#include "game/run/ui/ResultPanel.h"
#include "game/run/ui/UICOMBAT.h"
#include "game/run/ui/WaveResultPanel.h"
#include "game/shop/offers/DaysPanel.h"
#include "game/shop/offers/Frame_PopPackage.h"
#include "game/shop/offers/SubscriptionPanel.h"
#include "game/shop/offers/TimeSale.h"
#include "game/shop/store/CodexPanel.h"
#include "game/shop/store/ShopScreens.h"

REGISTER_CLASS(UIManager);

namespace {

constexpr int DamageTextPoolSize = 20;
// The one package sold as a time sale. ShowEventUI and PopPackage pass the same index, so the
// button and the window it opens stay in step.
constexpr int TimeSalePackage = 0;
// EnterHub stores 1 here once it has asked for a review. Logout clears all preferences, so the
// question can come again after that.
constexpr const char* ReviewAskedKey = "R";

// Only the Claimed state counts. A guide mission that is still Running gives false.
bool IsGuideClaimed(int mission) {
    return SDB::dbHelper->GetMissionStatus(MissionGroup::Guide, mission) == MissionState::Claimed;
}

}  // namespace

void UIManager::Describe(Schema<UIManager>& schema) {
    schema.Field("isPlayScene", &UIManager::isPlayScene)
        .Field("Panel_CountDown", &UIManager::Panel_CountDown)
        .Field("text_CountDown", &UIManager::text_CountDown)
        .Field("anim_CountDown", &UIManager::anim_CountDown)
        .Field("CountDownTime", &UIManager::CountDownTime)
        .Field("floatingTextPrefab", &UIManager::floatingTextPrefab)
        .Field("UICombat", &UIManager::UICombat)
        .Field("resultPanel", &UIManager::resultPanel)
        .Field("waveResultPanel", &UIManager::waveResultPanel)
        .Field("pausePanel", &UIManager::pausePanel)
        .Field("legendPanel", &UIManager::legendPanel)
        .Field("FX_MissionClear", &UIManager::FX_MissionClear)
        .Field("FX_MissionFail", &UIManager::FX_MissionFail)
        .Field("syncPanel", &UIManager::syncPanel)
        .Field("helpPanel", &UIManager::helpPanel)
        .Field("frame_WebView", &UIManager::frame_WebView)
        .Field("frame_Chat", &UIManager::frame_Chat)
        .Field("ChatMark", &UIManager::ChatMark)
        .Field("UITop", &UIManager::UITop)
        .Field("UIBottom", &UIManager::UIBottom)
        .Field("UISpecial", &UIManager::UISpecial)
        .Field("uiPortalStory", &UIManager::uiPortalStory)
        .Field("frame_Guide", &UIManager::frame_Guide)
        .Field("frame_GuideNext", &UIManager::frame_GuideNext)
        .Field("reviewPanel", &UIManager::reviewPanel)
        .Field("daysPanel", &UIManager::daysPanel)
        .Field("daysPanel_NewUser", &UIManager::daysPanel_NewUser)
        .Field("SubscriptionPanel", &UIManager::SubscriptionPanel)
        .Field("frame_PopPackage", &UIManager::frame_PopPackage)
        .Field("uIShopPackage", &UIManager::uIShopPackage)
        .Field("uiShopGeneral", &UIManager::uiShopGeneral)
        .Field("uiShopCredit", &UIManager::uiShopCredit)
        .Field("uiShopSlot", &UIManager::uiShopSlot)
        .Field("codexPanel", &UIManager::codexPanel)
        .Field("UI_Resources", &UIManager::UI_Resources)
        .Field("UI_PopDisassemble", &UIManager::UI_PopDisassemble)
        .Field("timeSale", &UIManager::timeSale)
        .Field("pageScroller_Event", &UIManager::pageScroller_Event)
        .Field("Button_Interaction", &UIManager::Button_Interaction)
        .Field("Button_Ads", &UIManager::Button_Ads)
        .Operation("StartCombat", &UIManager::StartCombat)
        .Operation("Pause", &UIManager::Pause)
        .Operation("Resume", &UIManager::Resume)
        .Operation("ShowEventPanel", &UIManager::ShowEventPanel)
        .Operation("PopPackage", &UIManager::PopPackage)
        .Operation("Interaction", &UIManager::Interaction)
        .Operation("Logout", &UIManager::Logout)
        .Operation("OpenCommunityBoard", &UIManager::OpenCommunityBoard)
        .Operation("OpenChat", &UIManager::OpenChat)
        .Operation("GoStudio", &UIManager::GoStudio);
}

// The canvas, the toggle group and the dialog manager are looked up here because Describe does not
// register them. EnterHub uses DM, so the lookup has to come before OnStart.
void UIManager::OnCreate() {
    DBHelper& db = *SDB::dbHelper;
    // The level written is the one just read, so the call is there for what the setter does, not
    // to change the player's choice. The setter takes text, hence ToText.
    db.SetGraphic(ToText(db.GetGraphic()));
    if (db.GetNotification()) db.SetNotification(true);
    DM = Get<DialogManager>();
    canvas = Get<Canvas>();
    toggleGroup = Get<ToggleGroup>();
}

void UIManager::OnStart() {
    SDB::OP->CreateReusePool("DAMAGETEXT", floatingTextPrefab, DamageTextPoolSize);
    // In a play scene StartCombat hides all this again at once. Scenes without the hub's widgets
    // pass through as well, since each part tests its own reference first.
    ShowHubUI(true);
    isPlayScene ? StartCombat() : EnterHub();
}

void UIManager::EnterHub() {
    DBHelper& db = *SDB::dbHelper;
    SDB::BM->GetAdminPost();
    // The dialog starts again on each entry to the hub for as long as the briefing mission is
    // Running.
    if (db.GetMissionStatus(MissionGroup::Guide, GuideMission::Briefing) == MissionState::Running)
        DM->TriggerDialog(DialogGroup::Tutorial, 0);

    device::Preferences& preferences = Platform::Get().preferences;
    // The panel is tested first, so a scene without it leaves the preference alone. The flag is
    // saved before the panel opens, so quitting while it is open does not bring the question back.
    if (reviewPanel && preferences.GetInt(ReviewAskedKey) != 1 && IsGuideClaimed(GuideMission::Shop)) {
        preferences.SetInt(ReviewAskedKey, 1);
        preferences.Save();
        reviewPanel->ShowRequestReview();
    }

    // Sign-in kinds above Guest count as linked. The table sync and the log entry follow only when
    // SetMissionCompleted returns true, not on each entry to the hub.
    const bool isLinked = SDB::BM->GetAuthType() > AuthType::Guest;
    if (isLinked && db.SetMissionCompleted(MissionGroup::Achievement, Achievement::AccountLink)) {
        db.MissionTableSync(MissionGroup::Achievement);
        SDB::BM->SetAnalyticsLog("ACCOUNT SYNC");
    }
}

// Local notifications are registered on the way out and cancelled on the way back, so the two
// branches must stay a pair.
void UIManager::OnBackground(bool isInBackground) {
    const GameManager& run = *SDB::GM;
    if (isInBackground) {
        Log::Debug("* Enter Background");
        SDB::dbHelper->RegisterLocalNotification();
        // Pauses only a run that is being played, has not ended and is not on auto. With the auto
        // toggle on, leaving the app does not open the pause panel.
        if (run.isPlay && !run.HasEnded() && !UICombat->toggle_Auto->IsOn()) pausePanel->OnPause();
    } else {
        Log::Debug("* Enter Foreground");
        SDB::dbHelper->CancelLocalNotification();
        if (reviewPanel) reviewPanel->CheckReward();
        // The time of the credits ad is counted anew only outside a run, and only where the scene
        // has both the ads manager and the button.
        if (run.ADS && Button_Ads && !run.isPlay) run.ADS->ReCountTime(AdKind::Credits);
    }
}

// ---- What gives way to a run

void UIManager::ShowHubUI(bool isShown) {
    ShowTOPUI(isShown);
    ShowBottomUI(isShown);
    ShowEventUI(isShown);
}

// Without a top bar the method ends here, so the next-guide frame is left as it is too.
void UIManager::ShowTOPUI(bool isShown) {
    if (!UITop) return;
    for (const Ref<Node>& group : {UITop->ACCOUNT, UITop->ENERGY, UITop->COIN, UITop->CREDIT}) group->SetShown(isShown);
    if (frame_GuideNext) frame_GuideNext->node->SetShown(isShown);
}

void UIManager::ShowBottomUI(bool isShown) {
    if (UIBottom) UIBottom->anim->SetTrigger(isShown ? "SHOW" : "HIDE");
}

// daysPanel stands in for the whole event area: a scene that holds it must also hold
// pageScroller_Event and timeSale, which are used without a test. Hiding takes effect in every
// case. Showing waits for the shop guide to be claimed, and until then the widgets stay as they
// were.
void UIManager::ShowEventUI(bool isShown) {
    if (!daysPanel) return;
    if (!isShown) {
        pageScroller_Event->node->Hide();
        timeSale->node->Hide();
    } else if (IsGuideClaimed(GuideMission::Shop)) {
        pageScroller_Event->node->Show();
        CheckShowPackageButton(TimeSalePackage);
    }
}

// A time stamp other than 0 means the package is bought, and hides the button whatever the guide's
// state. With a stamp of 0 the button appears once the time sale guide is claimed; before that its
// state is not touched.
void UIManager::CheckShowPackageButton(int index) {
    const bool isBought = SDB::dbHelper->GetEventTS(index) != 0;
    if (frame_PopPackage && (isBought || IsGuideClaimed(GuideMission::TimeSale))) timeSale->node->SetShown(!isBought);
}

// ---- The hub's buttons

void UIManager::ShowGuideFX(int indexGuide, Ref<Node> target) {
    frame_Guide->OnShow(indexGuide, target);
}

// An index outside 0 to 2 opens nothing.
void UIManager::ShowEventPanel(int index) {
    enum { Attendance, NewPlayer, Subscriptions };
    if (index == Attendance) daysPanel->ShowDaysPanel();
    if (index == NewPlayer) daysPanel_NewUser->ShowDaysPanel();
    if (index == Subscriptions) SubscriptionPanel->ShowDaysPanel();
}

void UIManager::PopPackage() {
    frame_PopPackage->ShowPackage(TimeSalePackage);
}

// The weapon's visibility is the state of this switch. If it is hidden, the agent is posing: the
// weapon comes back, Rebind resets the animator, and no new pose is drawn. If it is shown, it is
// put away and a pose starts.
void UIManager::Interaction() {
    const Player& player = *SDB::GM->currentPlayer;
    Node& weapon = *player.EC->currentWeapon->node;
    if (!weapon.IsShown()) {
        weapon.Show();
        return player.anim->Rebind();
    }
    weapon.Hide();
    // The last pose is kept for the next draw. It starts at -1, which matches no pose, so the
    // first draw is free.
    indexInteraction = GetRandomEX(indexInteraction);
    player.anim->SetTrigger(fmt::format("Interaction{}", indexInteraction));
}

// Each rank adds a pose, and none comes twice in a row.
int UIManager::GetRandomEX(int previous) const {
    // At rank 1 there are two poses: after pose 1 the loop draws until something other than 1
    // comes up. At rank 0 there is a single pose, and the test for more than one keeps the loop
    // from drawing forever.
    const int poses = SDB::dbHelper->GetSelectedAgentRANK() + 1;
    int pose = 1;
    do {
        pose = Random::Between(1, poses);
    } while (poses > 1 && pose == previous);
    return pose;
}

// The answer comes later, so the callback captures nothing and finds the manager through SDB::UM
// at that moment.
void UIManager::Logout() {
    SDB::POP->Ask(SDB::GetLang("NOTI_LOGOUT"), [] { SDB::UM->Logout_OK(); });
}

// The preferences and both stored credentials go before the restart, so that it finds no old
// sign-in to use. DeleteAll takes every preference with it, the agreement and the review flag
// included.
void UIManager::Logout_OK() {
    Platform& platform = Platform::Get();
    platform.preferences.DeleteAll();
    platform.preferences.Save();
    platform.credentials.Delete(BackendManager::KEY_ID);
    platform.credentials.Delete(BackendManager::KEY_PW);
    SDB::BM->RestartUpWithLogOut();
}

void UIManager::OpenCommunityBoard() {
    frame_WebView->ShowWebView(Platform::Get().settings.Get("pages.community"));
}

void UIManager::OpenChat() {
    SDB::SP->Add(SDB::GetLang("UC"), Sfx::Refusal);
}

void UIManager::GoStudio() {
    Scene::Load("STUDIO");
}
