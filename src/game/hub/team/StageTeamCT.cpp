/*
 * Runs the track mode, where each of the week's maps is played and recorded separately. Cards and
 * locks are found by map, but agents and records by slot, the map's position in the week's list,
 * so most calls translate one into the other. A recorded best agent is what locks a track;
 * unlocking erases that record and redraws the cards. Every press first checks that the map still
 * belongs to this week.
 */
#include "game/hub/team/StageTeamCT.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/ui/PopControl.h"
#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/ranking/Scores.h"

REGISTER_CLASS(StageTeamCT);

void StageTeamCT::Describe(Schema<StageTeamCT>& schema) {
    schema.Extends<StageTeamControl>()
        .Field("animFXList", &StageTeamCT::animFXList)
        .Operation("OnLoadStage", &StageTeamCT::OnLoadStage);
}

// Odd weeks have each map's other boss, whose pictures are the second half of the list.
const Picture& StageTeamCT::CardPicture(int map) const {
    // With ten pictures, map 1 shows picture 1 in an even week and 1 + 5 = 6 in an odd one.
    return bgList[map + SDB::dbHelper->GetModifiedWeekIndex(stageKey) % 2 * bgList.Count() / 2];
}

int StageTeamCT::AgentOn(int slot) const {
    return SDB::dbHelper->GetTeamTrackAgent(slot);
}

int StageTeamCT::BestSeconds(int slot) const {
    const int score = SDB::dbHelper->GetWeekRankingBestScore(stageKey, slot);
    // A score of 0 means no record, so it is not converted to a time.
    return score == 0 ? 0 : Scores::TeamSeconds(score);
}

bool StageTeamCT::IsLocked(int map) const {
    // No separate lock is stored: an agent index of 0 or more in the record means that the track
    // has been run.
    return SDB::dbHelper->GetWeekRankingBestAgent(stageKey, WeekMaps().IndexOf(map)) >= 0;
}

void StageTeamCT::RefreshUI() {
    // The base class redraws the cards first, and the locks are then set on top.
    StageTeamControl::RefreshUI();
    for (const int map : WeekMaps()) {
        B_StartList[map]->SetInteractable(!IsLocked(map));
        if (IsLocked(map)) animFXList[map]->SetTrigger("LOCK");
    }
}

// The week may turn while the screen is open. A card of last week's then only brings up this week's cards.
bool StageTeamCT::IsLastWeeks(int map) {
    if (WeekMaps().Contains(map)) return false;
    CheckWeekMap();
    return true;
}

void StageTeamCT::ShowAgentSelectPanel(int map) {
    // A map of last week has no slot in the current list, so this test must come before IsLocked
    // and every IndexOf.
    if (IsLastWeeks(map)) return;
    if (IsLocked(map))
        SDB::POP->Ask(SDB::GetLang("CT_UNLOCK"), [this, map] { CheckUnlockAgent(map); });
    else
        StageTeamControl::ShowAgentSelectPanel(map);
}

Task<> StageTeamCT::CheckUnlockAgent(int map) {
    const int slot = WeekMaps().IndexOf(map);
    // Removing the agent is what opens the track; the score is cleared with it, so that
    // BestSeconds returns 0 and no old time remains.
    SDB::dbHelper->SetWeekRankingBestAgent(stageKey, slot, DBHelper::NoAgent);
    SDB::dbHelper->SetWeekRankingBestScore(stageKey, slot, 0);
    animFXList[map]->SetTrigger("UNLOCK");
    // Comes after the record is cleared, as IsLocked reads it. The save follows, so the card
    // changes without waiting for the server.
    RefreshUI();
    co_await SDB::dbHelper->SaveOrReport({Table::WEEKRANKING});
}

void StageTeamCT::OnLoadStage(int map) {
    if (IsLastWeeks(map)) return;
    const int slot = WeekMaps().IndexOf(map);
    if (AgentOn(slot) < 0) return SDB::SP->AddSPanel(SDB::GetLang("NEED_SELECT"));
    // The run is stored by slot, not by map: if the week's maps are 3 and 7, map 7 is slot 1.
    SDB::SavedIndexTrack = slot;
    LoadStage(slot);
}
