/*
 * Shows the guide mission that the player should attend to next, and leads to the mission button
 * when asked. RefreshGuideNext writes the text from what FindCurrentMission returns and from
 * isClaimed, which that search sets as it goes.
 */
#include "game/hub/dialog/Frame_GuideNext.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/hub/MissionIds.h"
#include "game/core/hub/SDB.h"
#include "game/core/ui/StackButton.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/lobby/UIBOTTOM.h"

REGISTER_CLASS(Frame_GuideNext);

void Frame_GuideNext::Describe(Schema<Frame_GuideNext>& schema) {
    schema.Field("text_GuideNext", &Frame_GuideNext::text_GuideNext)
        .Operation("ShowGuide", &Frame_GuideNext::ShowGuide);
}

void Frame_GuideNext::RefreshGuideNext() {
    // Must come first, since isClaimed below is only current after the search.
    const Mission* mission = FindCurrentMission();
    if (!mission) return text_GuideNext->SetText("MISSION CLEAR");
    const std::string task = SDB::GetLang(mission->TITLE) + " " + DBHelper::GetMissionStageString(*mission);
    // A full-width colon carries its own space.
    const std::string label = SDB::GetLang("CLAIM_REWARD");
    // Here isClaimed means that no reward is waiting, so the task stands alone; otherwise the
    // claim label goes before it.
    text_GuideNext->SetText(isClaimed ? task : label + (label.ends_with("\uFF1A") ? "" : " ") + task);
}

// Returns the first match in map order, with Guide searched before HardGuide, or null when neither
// has one.
const Mission* Frame_GuideNext::FindCurrentMission() {
    DBHelper& data = *SDB::dbHelper;
    for (const int group : {MissionGroup::Guide, MissionGroup::HardGuide}) {
        for (const auto& [key, mission] : data.listDicMission[group]) {
            const int state = data.GetMissionStatus(group, mission->index);
            // A mission without a parent counts as if its parent were claimed, so it can be chosen
            // at once.
            const int parentState =
                mission->hasParent ? data.GetMissionStatus(group, mission->indexParent) : MissionState::Claimed;
            if (state != MissionState::Claimed && parentState == MissionState::Claimed) {
                isClaimed = state == MissionState::Running;
                return mission;
            }
            // The mission already runs, but its parent's reward still waits. The parent is
            // returned so that the reward is claimed first.
            if (state == MissionState::Running && parentState == MissionState::Complete) {
                isClaimed = false;
                return &data.GetMission(group, mission->indexParent);
            }
        }
    }
    return nullptr;
}

void Frame_GuideNext::ShowGuide() {
    SDB::UM->UIBottom->SB_Mission->Get<Toggle>()->SetOn(true);
}
