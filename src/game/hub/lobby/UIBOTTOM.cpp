/*
 * Runs the hub's bottom menu from the states of the guide missions. OnCreate fills the map from
 * key to toggle, which has to exist before any method that touches a button by its key. OnStart
 * then sets which buttons respond and refreshes the agent mark and the new-player button. Later
 * changes come in through SetUnlockButton, for one button, and OnCheckMission, for the marks.
 */
#include "game/hub/lobby/UIBOTTOM.h"

#include "engine/ui/Toggle.h"
#include "game/core/ui/StackButton.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/Pointers.h"
#include "game/hub/widgets/FXTwinkle.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(UIBOTTOM);

namespace {

int GuideStatus(int mission) {
    return SDB::dbHelper->GetMissionStatus(MissionGroup::Guide, mission);
}

}  // namespace

void UIBOTTOM::Describe(Schema<UIBOTTOM>& schema) {
    schema.Extends<UI>()
        .Field("SB_Battle", &UIBOTTOM::SB_Battle)
        .Field("SB_Agent", &UIBOTTOM::SB_Agent)
        .Field("SB_Inven", &UIBOTTOM::SB_Inven)
        .Field("SB_Mission", &UIBOTTOM::SB_Mission)
        .Field("SB_Shop", &UIBOTTOM::SB_Shop)
        .Field("SB_NewUser", &UIBOTTOM::SB_NewUser)
        .Operation("OnCheckMission", &UIBOTTOM::OnCheckMission);
}

void UIBOTTOM::OnCreate() {
    dicToggle = {{"BATTLE", SB_Battle->Get<Toggle>()},
                 {"AGENT", SB_Agent->Get<Toggle>()},
                 {"INVEN", SB_Inven->Get<Toggle>()},
                 {"MISSION", SB_Mission->Get<Toggle>()},
                 {"SHOP", SB_Shop->Get<Toggle>()}};
}

void UIBOTTOM::OnStart() {
    for (const auto& [key, toggle] : dicToggle) toggle->SetInteractable(CheckUnlockButton(key));
    CheckAgentUpgrde();
    CheckNewUserEvent();
}

bool UIBOTTOM::CheckUnlockButton(const std::string& key) {
    // Completing the briefing is enough here, while BATTLE waits until the same briefing is
    // claimed.
    if (key == "MISSION") return GuideStatus(GuideMission::Briefing) >= MissionState::Complete;
    static const OrderedMap<std::string, int> openedByClaiming{{"BATTLE", GuideMission::Briefing},
                                                               {"AGENT", GuideMission::FirstRankUp},
                                                               {"INVEN", GuideMission::SecondRankUp},
                                                               {"SHOP", GuideMission::Shop}};
    // Contains is tested first, so At is not asked for an unlisted key; such a key counts as
    // locked.
    return openedByClaiming.Contains(key) && GuideStatus(openedByClaiming.At(key)) >= MissionState::Claimed;
}

void UIBOTTOM::SetMarkButton(const std::string& key, bool isOn) {
    dicToggle.At(key)->Get<StackButton>()->SetMark(isOn);
}

void UIBOTTOM::SetUnlockButton(const std::string& key) {
    // A key that is still locked is left alone, so the effects can't announce a button that
    // doesn't respond yet.
    if (!CheckUnlockButton(key)) return;
    ShowBottomGuideFX(key);
    dicToggle.At(key)->node->GetInChildren<FXTwinkle>()->StartTwinkle(FXTwinkle::Gold);
    SetMarkButton(key, true);
    dicToggle.At(key)->SetInteractable(true);
}

void UIBOTTOM::ShowBottomGuideFX(const std::string& key) {
    SDB::UM->ShowGuideFX(Pointer::Wordless, dicToggle.At(key)->node);
}

void UIBOTTOM::CheckAgentUpgrde() {
    DBHelper& db = *SDB::dbHelper;
    // The result is passed on either way, so the mark also goes out when no agent has a rank-up or
    // equipment step left.
    SetMarkButton("AGENT", std::ranges::any_of(SDB::GM->dicAgentPrefab, [&](const auto& agent) {
                      return db.CheckIsAgentRankup(agent.first) || db.CheckIsAgentEquip(agent.first);
                  }));
}

void UIBOTTOM::CheckNewUserEvent() {
    SB_NewUser->SetShown(SDB::dbHelper->IsNewPlayer());
}

void UIBOTTOM::OnCheckMission() {
    // exchange returns the old flag: false on the first call, which goes on, and true on later
    // ones, which stop here.
    if (std::exchange(isCheckMission, true)) return;
    // Ordinary missions decide the mark only when the guide check fails. Otherwise the mark stays
    // as it was, and a pointer is added if the tutorial's end is running.
    if (!SDB::dbHelper->CheckCompGuideMission())
        SetMarkButton("MISSION", SDB::dbHelper->CheckCompMission());
    else if (GuideStatus(GuideMission::TutorialEnd) == MissionState::Running)
        ShowBottomGuideFX("MISSION");
    CheckBattleMark();
}

void UIBOTTOM::CheckBattleMark() {
    const Mission* task = SDB::dbHelper->GetCompGuideMissionIndex();
    if (!task) return;
    // Once a chapter is cleared, the mark is set or removed according to the task. Before that it
    // is only ever switched on, for a story task.
    if (SDB::dbHelper->GetLastChapter(Story::NormalMode) >= 0)
        SetMarkButton("BATTLE", GuideMission::ChapterOpeners.Contains(task->index));
    else if (task->missionType == MissionType::STORYCLEAR)
        SetMarkButton("BATTLE", true);
}
