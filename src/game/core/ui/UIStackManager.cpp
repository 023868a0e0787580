/*
 * Keeps the open panels in a list whose last entry is in front. Opening a panel pushes it, raises
 * its node and starts its fade, and then every panel slides to its new depth. Closing goes through
 * PopTop, which takes a panel off the list before it fades out. While panels are open, the blur is
 * up and the scene's main objects give way. The back key is also handled here.
 */
#include "game/core/ui/UIStackManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/TimeScaler.h"
#include "game/core/ui/PopControl.h"
#include "game/core/ui/StackButton.h"
#include "game/core/ui/UIStack.h"
#include "game/core/ui/WebViewManager.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/ui/UICOMBAT.h"

REGISTER_CLASS(UIStackManager);

namespace {

constexpr std::string_view BackTag = "Back";

// The close button of the window that lies on top, if there is one.
Ref<Button> ReachableBackButton() {
    // The hit test at the button's centre passes over a button that something else covers there.
    for (const Ref<Button>& button : SceneRoot().GetAllInChildren<Button>())
        if (button->node->Tag() == BackTag && Engine::Use<Ui>().WidgetAt(button->Bounds().Center()) == button)
            return button;
    return {};
}

// While enemies fight on, a question would leave the player standing in their fire. A fight that something else
// holds still, such as the lessons before the first one, is left to that to resume.
bool IsFighting() {
    // The tests of UM and UICombat also cover OnBackKey, which calls OnPause through them.
    return SDB::GM && SDB::GM->isPlay && !SDB::GM->HasEnded() && SDB::UM && SDB::UM->UICombat && SDB::TS &&
           !SDB::TS->isPause;
}

}  // namespace

void UIStackManager::Describe(Schema<UIStackManager>& schema) {
    schema.Field("posList", &UIStackManager::posList)
        .Field("animFadeSpeed", &UIStackManager::animFadeSpeed)
        .Field("animMoveTime", &UIStackManager::animMoveTime)
        .Field("StackBlur", &UIStackManager::StackBlur)
        .Field("panels", &UIStackManager::panels)
        .Field("warms", &UIStackManager::warms)
        .Operation("AddStackUI", &UIStackManager::AddStackUIFrom)
        .Operation("ToggleStackUI", &UIStackManager::ToggleStackUI)
        .Operation("BackStackUI", &UIStackManager::BackStackUI)
        .Operation("CloseAllStackUI", &UIStackManager::CloseAllStackUI);
}

void UIStackManager::OnStart() {
    toggleGroup = node->GetInParents<ToggleGroup>();
    for (const Ref<Widget>& panel : warms) Engine::Use<Ui>().Warm(panel);
}

void UIStackManager::OnFrame() {
    if (Input::WasBackPressed()) OnBackKey();
    // Panels below stay drawn until the front one is fully opaque, because they show through while
    // it fades in.
    for (const Ref<UIStack>& panel : stackList)
        panel->SetCovered(panel != stackList.back() && stackList.back()->IsOpaque());
}

void UIStackManager::OnBackKey() {
    // One press does one thing, and the first match wins: pop-up, web pages, a reachable close
    // button, the stack, the pause of a fight, and last the question whether to quit.
    if (SDB::POP->IsOpen())
        SDB::POP->HidePop();
    else if (const Ref<WebViewManager> pages = SceneRoot().GetInChildren<WebViewManager>())
        pages->OnBackKey();
    else if (const Ref<Button> button = ReachableBackButton())
        button->Click();
    else if (!stackList.empty())
        BackStackUI();
    else if (IsFighting())
        SDB::UM->UICombat->OnPause();
    else
        SDB::POP->Ask(SDB::GetLang("QUIT"), ApplicationEXIT);
}

void UIStackManager::AddStackUIFrom(Node& source) {
    // The source is either a button that names its panel or the panel's own node.
    const Ref<StackButton> button = source.Get<StackButton>();
    AddStackUI(button ? button->uiStack : source.Get<UIStack>());
}

// Asking for a panel that is already open also closes those above it: with A, B and C open, asking
// for A pops all three and pushes A alone. The panel must not be null.
void UIStackManager::AddStackUI(Ref<UIStack> panel) {
    // A panel that is asked for again comes back to the front, and is not stacked twice.
    while (stackList.Contains(&*panel)) PopTop();
    ToggleMainObjects(false);
    stackList.push_back(panel);
    // Must come before ShowStackUI, which starts no fade for a negative index, and before MoveAll,
    // which finds the slot by it.
    panel->indexStack = stackList.Count() - 1;
    BringToFront(*panel->node);
    panel->ShowStackUI();
    MoveAll();
}

void UIStackManager::BringToFront(Node& panel) {
    const Ref<Node> holder = panel.Parent();
    panel.SetSiblingIndex(holder->ChildCount() - 1);
    // Raises each holder in turn up to the children of panels, so a nested panel is not left
    // behind its holder's siblings. Without panels, only the panel itself moves.
    if (panels && holder != panels && holder->IsWithin(*panels)) BringToFront(*holder);
}

void UIStackManager::ToggleStackUI(Toggle& toggle) {
    // Switching a toggle off closes the whole stack, not just the panel that it opened.
    if (toggle.IsOn()) return AddStackUIFrom(*toggle.node);
    ToggleMainObjects(true);
    while (!stackList.empty()) PopTop();
}

void UIStackManager::BackStackUI() {
    if (stackList.empty()) return;
    PopTop();
    // With the last panel gone, CloseAllStackUI finds nothing to pop, but brings back the main
    // objects and switches the toggles off.
    if (stackList.empty())
        CloseAllStackUI();
    else
        MoveAll();
}

void UIStackManager::CloseAllStackUI() {
    ToggleMainObjects(true);
    if (toggleGroup) toggleGroup->SwitchAllOff();
    while (!stackList.empty()) PopTop();
}

void UIStackManager::PopTop() {
    const Ref<UIStack> panel = stackList.back();
    stackList.pop_back();
    // A slide addresses its panel by index, so one left running could move whichever panel takes
    // that place next.
    panel->StopRoutine("R_Move");
    panel->HideStackUI();
}

void UIStackManager::MoveAll() {
    // Each push or pop changes the depths: when C joins A and B, A goes from slot 1 to 2 and B
    // from 0 to 1.
    for (const Ref<UIStack>& panel : stackList) panel->MoveStackUI();
}

void UIStackManager::SetStackPosition(int position, float top, float bottom) {
    // The position may no longer be in the list.
    if (!stackList.HasIndex(position)) return;
    constexpr float SideInset = 22;
    Insets& margin = stackList[position]->Get<Widget>()->margin;
    margin.left = margin.right = SideInset;
    margin.top = top;
    margin.bottom = bottom;
}

void UIStackManager::ToggleMainObjects(bool isOn) {
    if (StackBlur) StackBlur->SetShown(!isOn);
    // The blur is switched first, because a scene without a game or a centre piece ends here.
    if (!SDB::GM || !SDB::GM->MG || !SDB::GM->MG->centerPiece) return;
    // During play the player stays visible even behind panels, while the centre piece shows only
    // outside play and with no panel open.
    if (SDB::GM->currentPlayer) SDB::GM->currentPlayer->node->SetShown(isOn || SDB::GM->isPlay);
    SDB::GM->MG->centerPiece->SetShown(isOn && !SDB::GM->isPlay);
}

void UIStackManager::ApplicationEXIT() {
    Engine::Get().Quit();
}
