/*
 * Builds the missions screen from the rows in memory and keeps its reward marks up to date. A tab
 * or a mode's toggle stores its number and calls SetMission, which rebuilds the guide cells or the
 * mission cells and then the marks. The buttons in the cells lead back to ClaimReward, and that
 * ends in SetMission again. missionCompletedList is refilled with the mission cells and is what
 * ClaimRewardAll works from.
 */
#include "game/hub/missions/UIMISSION.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/lobby/UIBOTTOM.h"
#include "game/hub/missions/Cell_Guide.h"
#include "game/hub/missions/Cell_Mission.h"
#include "game/hub/missions/OldGuide.h"

REGISTER_CLASS(UIMISSION);

namespace {

// The state alone. GetMissionStatusValue gives the whole value, with the number of claims above
// the state.
int StateOf(const Mission& mission) {
    return SDB::dbHelper->GetMissionStatus(mission.group, mission.index);
}

// Running missions are listed by this, highest first: their priority, or else how far they have come.
float Urgency(const Mission& mission) {
    // A priority of 5 goes ahead of a ratio such as 0.5, so the two kinds can share one order.
    if (mission.priority != 0) return static_cast<float>(mission.priority);
    const int claims = SDB::dbHelper->GetMissionStatusValue(mission.group, mission.index) / MissionState::Count;
    // The divisor grows with the claims. At a MissionQty of 10, no claims give 10 and three claims
    // give 30; at a MissionQty of 1, three claims give 4.
    const int steps = claims <= 0 || mission.MissionQty == 1 ? claims + 1 : claims;
    // Both sides are cast because a division of integers would make 3 of 10 a 0.
    return static_cast<float>(SDB::dbHelper->GetMissionQty(mission.group, mission.index)) /
           static_cast<float>(mission.MissionQty * steps);
}

}  // namespace

void UIMISSION::Describe(Schema<UIMISSION>& schema) {
    using M = UIMISSION;
    schema.Extends<UI>()
        .Field("missionTabList", &M::missionTabList)
        .Field("missionTabMarkList", &M::missionTabMarkList)
        .Field("Frame_Guide", &M::Frame_Guide)
        .Field("Frame_Mission", &M::Frame_Mission)
        .Field("tr_GuideList", &M::tr_GuideList)
        .Field("tr_MissionList", &M::tr_MissionList)
        .Field("cell_Guide", &M::cell_Guide)
        .Field("cell_Mission", &M::cell_Mission)
        .Field("B_GetAll", &M::B_GetAll)
        .Field("text_Daily", &M::text_Daily)
        .Field("text_Empty", &M::text_Empty)
        .Field("Cover_Converter", &M::Cover_Converter)
        .Operation("TabControl", &M::TabControl)
        .Operation("OnToggleMode", &M::OnToggleMode)
        .Operation("ClaimReward", &M::ClaimReward)
        .Operation("ClaimRewardAll", &M::ClaimRewardAll)
        .Operation("OnConverter", &M::OnConverter);
}

void UIMISSION::OnStart() {
    missionTabList[MissionGroup::Guide]->SetOn(true);
}

void UIMISSION::OnShow() {
    // The tab is -1 until TabControl has run for one, and there is no group to list before that.
    if (currentIndexSort >= 0) SetMission();
    Cover_Converter->SetShown(OldGuide::IsPresent());
}

void UIMISSION::TabControl(Toggle& tab) {
    // A tab that is off is ignored, so only the one that comes on changes the list.
    if (!tab.IsOn()) return;
    // Must be set before SetMission, which picks the list and the group by it.
    currentIndexSort = ToInt(tab.node->Tag());
    Frame_Guide->SetShown(currentIndexSort == MissionGroup::Guide);
    Frame_Mission->SetShown(currentIndexSort != MissionGroup::Guide);
    SetMission();
}

void UIMISSION::OnToggleMode(Toggle& toggle) {
    if (!toggle.IsOn()) return;
    indexMode = ToInt(toggle.node->Name());
    SetMission();
}

// The hard guide has no tab of its own: it stands under the guide's tab while the hard mode is
// chosen. On the other tabs the mode has no effect.
int UIMISSION::CurrentGroup() const {
    return currentIndexSort == MissionGroup::Guide && indexMode == Story::HardMode ? MissionGroup::HardGuide
                                                                                   : currentIndexSort;
}

// A mission with a parent stays hidden until the parent, looked up in the same group, is claimed.
bool UIMISSION::IsListed(const Mission& mission) {
    return !mission.hasParent ||
           SDB::dbHelper->GetMissionStatus(mission.group, mission.indexParent) == MissionState::Claimed;
}

// A mission can be complete while its parent is still unclaimed, so the state alone isn't enough.
bool UIMISSION::IsClaimable(const Mission& mission) {
    return StateOf(mission) == MissionState::Complete && IsListed(mission);
}

void UIMISSION::SetMission() {
    if (currentIndexSort == MissionGroup::Guide)
        SetGuideCells();
    else
        SetMissionCells();
    CheckMissionTab();
}

// Makes a cell for every mission of the group, without a filter. SetScrollPosition counts on that
// when it looks for a cell by its place.
void UIMISSION::SetGuideCells() {
    tr_GuideList->node->DestroyChildren();
    for (const auto& [key, mission] : SDB::dbHelper->listDicMission[CurrentGroup()]) {
        const Ref<Node> cell = cell_Guide.Create(tr_GuideList->node);
        cell->SetName(key);
        cell->Get<Cell_Guide>()->SetCellGuide(*mission, [this, index = mission->index] { ClaimReward(index); });
    }
    SetScrollPosition();
}

// The current step stands second, after the one that was claimed last. The new cells are the list's last children.
void UIMISSION::SetScrollPosition() {
    const int count = SDB::dbHelper->listDicMission[CurrentGroup()].Count();
    const int first = std::max(SDB::dbHelper->FindCurrentGuideIndex(CurrentGroup()) - 1, 0);
    const Node& list = *tr_GuideList->node;
    tr_GuideList->SetPosition(1);
    // Counting from the end skips old cells that are still among the children. With 12 new cells
    // behind 12 old ones and a current index of 5, first is 4 and the child is 24 - 12 + 4 = 16.
    tr_GuideList->Reveal(*list.Child(list.ChildCount() - count + first)->Get<Widget>());
}

// Claimable missions come first, then the running ones, then those that are done.
void UIMISSION::SetMissionCells() {
    // A mission may fall into none of these: one whose parent is unclaimed, or a claimed one that
    // has a parent.
    List<const Mission*> claimable, running, claimed;
    for (const auto& [key, mission] : SDB::dbHelper->listDicMission[currentIndexSort]) {
        if (IsClaimable(*mission)) claimable.push_back(mission);
        if (StateOf(*mission) == MissionState::Running && IsListed(*mission)) running.push_back(mission);
        if (StateOf(*mission) == MissionState::Claimed && !mission->hasParent) claimed.push_back(mission);
    }
    // The minus puts the most urgent first, and equal ones go by the lower index.
    std::ranges::sort(running, {},
                      [](const Mission* mission) { return std::pair(-Urgency(*mission), mission->index); });

    tr_MissionList->node->DestroyChildren();
    for (const List<const Mission*>* missions : {&claimable, &running, &claimed})
        for (const Mission* mission : *missions) InstantiateCellMission(*mission);
    tr_MissionList->SetPosition(0);
    text_Empty->SetShown(claimable.empty() && running.empty() && claimed.empty());

    // ClaimRewardAll takes its missions from here, so the list has to change together with the
    // cells.
    missionCompletedList.clear();
    for (const Mission* mission : claimable) missionCompletedList.push_back(mission->index);
    B_GetAll->SetInteractable(currentIndexSort == MissionGroup::Achievement && !claimable.empty());
}

// What was found here holds over marks that others lit while the screen was open.
void UIMISSION::OnHide() {
    if (SDB::UM && SDB::UM->UIBottom) SDB::UM->UIBottom->SetMarkButton("MISSION", isMissionMark);
}

void UIMISSION::InstantiateCellMission(const Mission& mission) {
    const Ref<Node> cell = cell_Mission.Create(tr_MissionList->node);
    cell->SetName(DBHelper::GetMissionKey(mission.index));
    // The callback keeps the index, and ClaimReward looks the mission up again in the group on
    // show.
    cell->Get<Cell_Mission>()->SetCellMission(mission, [this, index = mission.index] { ClaimReward(index); });
}

void UIMISSION::CheckMissionTab() {
    DBHelper& db = *SDB::dbHelper;
    isMissionMark = false;
    for (int tab = 0; tab < missionTabMarkList.Count(); ++tab) {
        // A tab's number is also its group's number. The hard guide is added to the guide's tab,
        // whichever mode is chosen.
        const bool hasReward = db.CheckCompMissionTab(tab) ||
                               (tab == MissionGroup::Guide && db.CheckCompGuideTab(MissionGroup::HardGuide));
        missionTabMarkList[tab]->SetShown(hasReward);
        isMissionMark |= hasReward;
    }
    text_Daily->SetShown(currentIndexSort == MissionGroup::Daily);
    B_GetAll->node->SetShown(currentIndexSort >= MissionGroup::Achievement);
    SDB::UM->UIBottom->SetMarkButton("MISSION", isMissionMark);
}
