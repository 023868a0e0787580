/*
 * Prepares the battle menu each time it shows. OnShow derives locks, marks and pointers afresh
 * from the guide missions and the story's progress, so nothing is cached between visits. The one
 * thing passed to another menu is the tab index for UISpecial.
 */
#include "game/hub/lobby/UIBattle.h"

#include "game/core/ui/StackButton.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/Pointers.h"
#include "game/hub/lobby/StoryProgress.h"
#include "game/hub/lobby/UISpecial.h"

REGISTER_CLASS(UIBattle);

void UIBattle::Describe(Schema<UIBattle>& schema) {
    schema.Field("menuList", &UIBattle::menuList).Operation("SetSpecialTabIndex", &UIBattle::SetSpecialTabIndex);
}

// This only stores the index, which UISpecial reads in its own OnShow, so it has to be set before
// that menu shows.
void UIBattle::SetSpecialTabIndex(int index) {
    SDB::UM->UISpecial->SetIndexTab(index);
}

void UIBattle::OnShow() {
    SetLocks();
    menuList[StoryEntry]->SetMark(StoryProgress::IsFirstChapterUncleared());
    menuList[ExtraEntry]->SetMark(StoryProgress::HasExtraDaily());
    ShowPointers();
}

void UIBattle::SetLocks() {
    // A completed mission whose reward is still waiting counts as unclaimed, so its entries stay
    // locked until the claim.
    const auto isUnclaimed = [](int mission) {
        return SDB::dbHelper->GetMissionStatus(MissionGroup::Guide, mission) < MissionState::Claimed;
    };
    for (const Entry entry : {ExtraEntry, SimulationEntry})
        menuList[entry]->SetLock(isUnclaimed(GuideMission::Simulation));
    for (const Entry entry : {TrainingEntry, EventEntry, TeamEntry})
        menuList[entry]->SetLock(isUnclaimed(GuideMission::Tower));
}

void UIBattle::ShowPointers() {
    DBHelper& db = *SDB::dbHelper;
    if (StoryProgress::NeedsPointers()) PointAt(StoryEntry, Pointer::StoryEntry);
    if (db.CheckGuideMissionStatus(GuideMission::Simulation)) PointAt(SimulationEntry, Pointer::SimulationEntry);
    if (db.CheckGuideMissionStatus(GuideMission::Tower)) PointAt(TrainingEntry, Pointer::TowerEntry);
    if (db.CheckGuideMissionStatus(GuideMission::Shop)) PointAt(TrainingEntry, Pointer::CrushBoxEntry);

    // exchange clears the flag as it reads it, so each request points once. If both flags are set,
    // the training ticket goes first and the event flag is kept for the next show.
    if (std::exchange(SDB::isGuideTraining, false))
        PointAt(TrainingEntry, Pointer::TrainingTicket);
    else if (std::exchange(SDB::isGuideEvent, false))
        PointAt(EventEntry, Pointer::EventTicket);
}

void UIBattle::PointAt(Entry entry, int pointer) {
    SDB::UM->ShowGuideFX(pointer, menuList[entry]->node);
}
