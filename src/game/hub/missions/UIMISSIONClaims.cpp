// Claiming the rewards of missions.
#include "base/OrderedMap.h"
#include "game/core/ui/Labels.h"
#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/DialogManager.h"
#include "game/hub/dialog/Frame_GuideNext.h"
#include "game/hub/lobby/UIBOTTOM.h"
#include "game/hub/missions/OldGuide.h"
#include "game/hub/missions/UIMISSION.h"

namespace {

// Holding 14 still allows a claim, and 15 refuses it. The reward itself isn't counted, so a claim
// may lead past the limit.
constexpr int MostTicketsToClaimMore = 14;

// Used for the load before a claim and for the save after it, so both cover the same rows: the two
// tables for rewards and the one of the mission's group.
Tables TablesOf(int group) {
    return {Table::MONEY, Table::INVEN, DBHelper::GetMissionTable(group)};
}

// Looks at the first reward only, and needs the mission to have one.
bool HasTooManyTickets(const Mission& mission) {
    const int reward = mission.RewardList[0].key;
    return mission.group == MissionGroup::Daily && (reward == Item::TrainingTicket || reward == Item::EventTicket) &&
           SDB::dbHelper->GetInvenQty(reward) > MostTicketsToClaimMore;
}

}  // namespace

// A story mission stores its index as the guide's pointer, and a repeating one runs again with one claim more.
void UIMISSION::Claim(const Mission& mission, bool isNoti) {
    DBHelper& db = *SDB::dbHelper;
    const bool isStoryClear = mission.missionType == MissionType::STORYCLEAR,
               repeats = mission.missionType == MissionType::REPEAT;
    // Holds only for a mission that is Complete, which both callers check first. Two claims and
    // Complete, 2 * Count + Complete, become 3 * Count: three claims and a state part of zero.
    const int nextRound =
        db.GetMissionStatusValue(mission.group, mission.index) - MissionState::Complete + MissionState::Count;
    db.SetMissionStatus(mission.group, DBHelper::GetMissionKey(mission.index),
                        isStoryClear ? mission.index
                        : repeats    ? nextRound
                                     : MissionState::Claimed);
    for (const KVPair& reward : mission.RewardList) db.UpdateResource(reward.key, reward.value, isNoti);
    if (isStoryClear) db.NotiStoryClearMissionCompleted(mission.group, mission.index);
    if (repeats) db.SetStackMissionCompleted(mission.group, mission.index, 0);
}

// Loads, checks, claims in memory, saves and then redraws.
Task<> UIMISSION::ClaimReward(int index) {
    DBHelper& db = *SDB::dbHelper;
    // The group is settled before the first wait, so another tab chosen meanwhile doesn't change
    // which mission is claimed.
    const Mission& mission = db.GetMission(CurrentGroup(), index);
    // Without a fresh load nothing has been changed yet, and the claim is dropped.
    if (!co_await db.LoadOrReport(TablesOf(mission.group))) co_return;
    // What the screen showed may be older than what was just loaded.
    if (!IsClaimable(mission)) co_return SetMission();
    if (HasTooManyTickets(mission)) co_return SDB::SP->Add(SDB::GetLang("MAX_TICKET"), Sfx::Refusal);

    Claim(mission);
    co_await db.SaveOrReport(TablesOf(mission.group));
    SetMission();
    if (mission.group == MissionGroup::Guide) {
        // Also passes false, so a claim of any other guide mission takes the mark off the battle
        // button.
        SDB::UM->UIBottom->SetMarkButton("BATTLE",
                                         index == GuideMission::Tower || GuideMission::ChapterOpeners.Contains(index));
        CheckGuideDialog(index);
        if (SDB::UM->frame_GuideNext) SDB::UM->frame_GuideNext->RefreshGuideNext();
    }
    db.delegateRefreshUI.Fire();
}

void UIMISSION::CheckGuideDialog(int index) {
    // The dialog is numbered one above the mission just claimed: mission 3 asks for dialog 4.
    if (SDB::UM->DM && index <= GuideMission::TutorialEnd) SDB::UM->DM->TriggerDialog(DialogGroup::Tutorial, index + 1);
}

// The rewards are announced together once they are saved, one toast for each kind, in the order of the list.
Task<> UIMISSION::ClaimRewardAll() {
    // The exchange raises the flag and returns its old value, so a second press during the waits
    // ends here. It stands after the empty check because a return there must not leave the flag
    // up.
    if (missionCompletedList.empty() || std::exchange(isClaimAll, true)) co_return;
    DBHelper& db = *SDB::dbHelper;
    // The group and the list are copied since a change of tab during the waits rewrites both
    // members.
    const int group = currentIndexSort;
    const List<int> indices = missionCompletedList;
    if (co_await db.TR_LoadAsync(TablesOf(group)) == SDB::success) {
        // Sums by item: rewards of 100 and 200 of one item make a single toast of 300.
        OrderedMap<int, int> granted;
        for (const int index : indices) {
            const Mission& mission = db.GetMission(group, index);
            // Tested again because the load may have brought newer states than those on screen.
            if (!IsClaimable(mission)) continue;
            Claim(mission, false);
            for (const KVPair& reward : mission.RewardList) granted[reward.key] += reward.value;
        }
        const bool isSaved = co_await db.SaveOrReport(TablesOf(group));
        SetMission();
        if (isSaved)
            for (const auto& [item, qty] : granted)
                SDB::SP->Add(CountedLabel(SDB::GetItemTitle(item), qty), Sfx::Reward);
        db.delegateRefreshUI.Fire();
    }
    // Reached after a failed load too, or the button would stay dead.
    isClaimAll = false;
}

Task<> UIMISSION::OnConverter() {
    if (!OldGuide::IsPresent()) co_return;
    OldGuide::Convert();
    // Covers the gifts and the mission rows that Convert changes.
    const Tables tables{Table::INVEN, Table::MONEY, Table::MISSION0, Table::MISSION2};
    const auto restart = [] { SDB::BM->RestartUp(); };
    // Restarts at once after a save; otherwise the same tables and the restart are handed to
    // ShowSyncManager.
    if (co_await SDB::dbHelper->TR_SaveAsync(tables) == SDB::success)
        restart();
    else
        SDB::dbHelper->ShowSyncManager(tables, restart);
}
