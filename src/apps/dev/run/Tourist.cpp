/*
 * Steers the hub by looking at which nodes are shown and tapping those that a player could tap.
 * Every errand opens its screen from the bottom menu, taps its way on, and mostly ends in GoAlong,
 * which advances the virtual clock in short glances until the hub has been calm for a while.
 * GoAlong also clears away interruptions and hands any fight that has begun to PlayToResult, so an
 * errand need not know whether its tap leads to a dialogue, a guide or a run. Purchases go through
 * BuyWhileAffordable, which stops by itself.
 */
#include "apps/dev/run/Tourist.h"

#include "apps/dev/Script.h"
#include "engine/ui/Button.h"
#include "game/core/hub/MissionIds.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/ui/ResultPanel.h"

namespace {

// Six calm glances in a row make 1.5 seconds of rest. The limit of 2000 comes to about 500 seconds
// of glances, without the time that taps and runs take.
constexpr float GlanceSeconds = 0.25f;
constexpr float SlideSeconds = 0.6f;
// After so many glances at which nothing has happened, nothing will.
constexpr int CalmGlances = 6;
constexpr int MostGlances = 2000;
constexpr int EndlessWaves = 1;
constexpr int Tiers = 3, PerkRanks = 5;
// More than any story stage costs, and the hours in which that returns.
constexpr int EnoughEnergy = 6, RestHours = 3;

// The topmost first.
constexpr const char* Interruptions[] = {"PopUp/OK",  "Frame_Guide/Guide_FX", "TutorialDialog/Skip", "Dialogue/Skip",
                                         "HelpPanel", "ResultPanel/End"};

// A path that leads to no node counts as inactive, so callers can ask about screens that have not
// been built yet.
bool IsActive(const std::string& path) {
    const Ref<Node> node = Playthrough::Find(path);
    return node && node->IsActive();
}

// Slots that are switched off ask for nothing and are passed over. Each of the others must show
// its Enough mark, and a price without slots counts as payable.
bool IsAffordable(const std::string& price) {
    return std::ranges::all_of(Playthrough::Require(price).Children(),
                               [&](Node* slot) { return !slot->IsActive() || slot->FindNode("Enough")->IsShown(); });
}

}  // namespace

// The node must be active, reachable and, where it has a Control, interactable. A node without a
// Control passes on the first two alone, as a plain area that takes taps would.
bool Tourist::IsOffered(const std::string& path) const {
    if (!IsActive(path) || !Condition({"reachable", path}).Holds(play)) return false;
    const Ref<Control> control = Playthrough::Require(path).Get<Control>();
    return !control || control->IsInteractable();
}

bool Tourist::TapIfOffered(const std::string& path) {
    if (!IsOffered(path)) return false;
    Tap(path);
    return true;
}

// The slide time lets the screen change before the next look; without it the caller would judge
// the old screen.
void Tourist::Tap(const std::string& path) {
    RunCommand(play, {"tap", path});
    play.RunSeconds(SlideSeconds);
}

// Taps one thing at most and reports whether it did, so that the next glance sees what came of it
// before anything else is closed.
bool Tourist::DismissInterruption() {
    if (std::ranges::any_of(Interruptions, [&](const char* path) { return TapIfOffered(path); })) return true;
    const Ref<Node> windows = Playthrough::Find("HubScreens/Dialogs");
    // While a guide is up no window is closed, since its pointer may lead into one of them.
    if (!windows || IsActive("Frame_Guide")) return false;
    return std::ranges::any_of(windows->Children(), [&](const Node* window) {
        return window->IsActive() && TapIfOffered(window->Name() + "/Close");
    });
}

// The helmet's pointers stop one tap short, and say what is left to do.
bool Tourist::FinishGuideTask() {
    return SDB::dbHelper->CheckGuideMissionStatus(GuideMission::Armour) &&
           TapIfOffered("CharacterEquipment/Upgrade/Confirm");
}

void Tourist::GoAlong() {
    for (int glances = 0, calm = 0; calm < CalmGlances; ++glances) {
        if (glances > MostGlances) throw std::runtime_error("the hub does not come to rest");
        play.RunSeconds(GlanceSeconds);
        if (onGlance) onGlance();
        // The order matters: the two null checks shield the calls after them, which need a running
        // hub, and the guide's task is tried only when nothing was in the way.
        if (!SDB::GM || !SDB::UM || DismissInterruption() || FinishGuideTask()) {
            calm = 0;
        } else if (SDB::GM->isPlay && !SDB::UM->resultPanel->node->IsShown()) {
            // Read before the run is played, so that the listener is called according to the stage
            // that was started.
            const bool isStory = SDB::stageGroup == StageGroup::STORY;
            const RunOutcome outcome = PlayToResult(play, EndlessWaves);
            if (isStory) onStoryRun(outcome);
            calm = 0;
        } else {
            // Only glances in a row count. After five calm ones, a single glance without the
            // options button or the bottom menu starts again from 0.
            calm = IsOffered("TopBar/Options") && IsActive("BottomMenu") && !SDB::isCombat ? calm + 1 : 0;
        }
    }
}

void Tourist::Open(const std::string& button, const std::string& screen) {
    Tap(button);
    if (!IsActive(screen)) TapIfOffered(button);
}

void Tourist::OpenMenu(const std::string& name, const std::string& screen) {
    // A menu that is already on is switched off first. The tap in Open then opens it afresh, where
    // it would otherwise close it.
    const std::string toggle = "BottomMenu/" + name;
    while (Condition({"on", toggle}).Holds(play)) Tap(toggle);
    Open(toggle, screen);
}

void Tourist::RetryGuidedRun() {
    OpenMenu("BATTLE", "BattleMenu");
    GoAlong();
}

void Tourist::ClaimGuideRewards() {
    DBHelper& db = *SDB::dbHelper;
    // Asks anew after each claim, because a claim and what follows it can bring up another
    // finished mission. The index is looked up each time for the same reason: 3 gives the path
    // Steps/M3/Claim.
    while (db.CheckCompGuideMission()) {
        OpenMenu("MISSION", "MissionMenu");
        Tap("MissionMenu/Tabs/0");
        Tap(fmt::format("Steps/M{}/Claim", db.FindCurrentGuideIndex(MissionGroup::Guide)));
        RunLine(play, "settle");
        GoAlong();
    }
}

void Tourist::ClaimOtherRewards() {
    OpenMenu("MISSION", "MissionMenu");
    for (const int tab : {MissionGroup::Daily, MissionGroup::Achievement}) {
        Tap(fmt::format("MissionMenu/Tabs/{}", tab));
        if (TapIfOffered("MissionMenu/ClaimAll")) GoAlong();
    }
}

// ---- The agent

void Tourist::OpenAgentScreen(const std::string& button, const std::string& screen) {
    // Starts from the bottom menu each time, so it does not matter which screen the last step left
    // open.
    OpenMenu("AGENT", "CharacterSelect");
    Open("CharacterSelect/Detail", "CharacterMenu");
    Open("CharacterMenu/" + button, screen);
}

void Tourist::BuyWhileAffordable(const std::string& button, const std::string& price) {
    while (IsOffered(button) && IsAffordable(price)) {
        Tap(button);
        RunLine(play, "settle");
        // A pop-up after a purchase ends the buying. CANCEL is tried before OK, so a question is
        // declined and only a plain notice is confirmed.
        if (TapIfOffered("PopUp/CANCEL") || TapIfOffered("PopUp/OK")) return;
    }
}

void Tourist::ImproveEquipment() {
    OpenAgentScreen("Equipment", "CharacterEquipment");
    for (int slot = 0; slot < EquipSlot::Count; ++slot) {
        Tap(fmt::format("CharacterEquipment/Slots/{}", slot));
        for (int tier = 0; tier < Tiers; ++tier) {
            Tap(fmt::format("CharacterEquipment/Tiers/{}", tier));
            // Development comes before the upgrade within each tier, so a piece that has just been
            // developed can be upgraded in the same pass.
            BuyWhileAffordable("Development/Confirm", "Development/Price");
            BuyWhileAffordable("CharacterEquipment/Upgrade/Confirm", "CharacterEquipment/Upgrade/Price");
        }
    }
}

void Tourist::ImproveSkills() {
    OpenAgentScreen("Skills", "UISkill");
    for (int line = 0; line < SkillLineCount; ++line) {
        // The result is ignored on purpose: a line that cannot be tapped does not end the walk,
        // and its perks are tried all the same.
        TapIfOffered(fmt::format("UISkill/Lines/{}", line));
        for (int rank = 0; rank < PerkRanks; ++rank)
            if (TapIfOffered(fmt::format("Perks/Line{}/{}", line, rank)))
                BuyWhileAffordable("UISkill/Upgrade", "UISkill/Price");
    }
}

// Rank comes first, then level, equipment and skills, so the earlier steps have first call on
// whatever they share with the later ones.
void Tourist::GrowAgent() {
    OpenAgentScreen("RankUp", "CharacterUpgrade");
    BuyWhileAffordable("CharacterUpgrade/Upgrade", "CharacterUpgrade/Price");
    OpenAgentScreen("LevelUp", "Pop_EXP");
    // Apply is tapped only if Max could be, so nothing is applied without an amount chosen.
    if (TapIfOffered("Pop_EXP/Max") && TapIfOffered("Pop_EXP/Apply")) RunLine(play, "settle");
    while (TapIfOffered("Pop_EXP/Close")) continue;
    ImproveEquipment();
    ImproveSkills();
}

// ---- The story

void Tourist::Rest() {
    RunLine(play, fmt::format("clock skip {}", RestHours));
    RunLine(play, "restart");
    // The bot is switched on again after the restart, before GoAlong can come upon a fight.
    Bot::Switch(play, true);
    GoAlong();
}

void Tourist::PlayStoryStage(int chapter, int stage) {
    // With 5 energy it rests first, with 6 it goes straight on.
    if (SDB::dbHelper->GetAccountEnergy() < EnoughEnergy) Rest();
    OpenMenu("BATTLE", "BattleMenu");
    // A guide in the battle menu takes precedence: its run is played, and the stage asked for is
    // not.
    if (IsActive("Frame_Guide")) return GoAlong();
    Open("BattleMenu/Story", "ChapterPortal");
    Open(fmt::format("ChapterPortal/{}", chapter), "StoryStages");
    Tap("StoryStages/Modes/0");
    Tap(fmt::format("StoryStages/Stages/{}", stage));
    while (TapIfOffered("StoryStages/Start")) continue;
    // The run itself happens in here, and so does the call to the listener.
    GoAlong();
}
