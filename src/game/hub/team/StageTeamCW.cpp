/*
 * Runs the week's maps as a relay. OnLoadStage refuses to begin until each slot has an agent, and
 * then loads the first map.
 */
#include "game/hub/team/StageTeamCW.h"

#include "game/core/ui/StackPanel.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(StageTeamCW);

void StageTeamCW::Describe(Schema<StageTeamCW>& schema) {
    schema.Extends<StageTeamControl>().Operation("OnLoadStage", &StageTeamCW::OnLoadStage);
}

void StageTeamCW::RefreshUI() {
    StageTeamControl::RefreshUI();
    // Lifts the lock that CheckWeekMap set while the rank was awaited.
    ChangeButtonInteractable(true);
}

int StageTeamCW::AgentOn(int slot) const {
    return SDB::dbHelper->GetTeamWheelAgent(slot);
}

int StageTeamCW::BestSeconds(int slot) const {
    return SDB::dbHelper->GetWeekRankingBestScore(stageKey, slot);
}

bool StageTeamCW::CheckSelectedAll() const {
    for (int slot = 0; slot < WeekMaps().Count(); ++slot)
        if (AgentOn(slot) < 0) return false;
    return true;
}

void StageTeamCW::OnLoadStage() {
    if (!CheckSelectedAll()) return SDB::SP->AddSPanel(SDB::GetLang("NEED_TEAM"));
    // Kept in step with LoadStage(0): the relay begins again at the first slot.
    SDB::SavedIndexWheel = 0;
    LoadStage(0);
}
