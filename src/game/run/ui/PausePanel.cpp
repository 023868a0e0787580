/*
 * Shows the current stage's summary while the run is paused and carries out the ways to leave it.
 * Showing and hiding the node is what stops and restarts time, so OnRetry and OnExit both hide it
 * before they do anything else.
 */
#include "game/run/ui/PausePanel.h"

#include "engine/scene/Scene.h"
#include "game/core/records/SO_StageInfo.h"
#include "game/core/services/TimeScaler.h"
#include "game/core/ui/Labels.h"
#include "game/hub/UIManager.h"
#include "game/hub/stages/StageInfoPanel.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/ui/StageTitle.h"

REGISTER_CLASS(PausePanel);

void PausePanel::Describe(Schema<PausePanel>& schema) {
    schema.Field("stageInfoPanel", &PausePanel::stageInfoPanel)
        .Field("B_Retry", &PausePanel::B_Retry)
        .Operation("OnResume", &PausePanel::OnResume)
        .Operation("OnRetry", &PausePanel::OnRetry)
        .Operation("OnExit", &PausePanel::OnExit);
}

void PausePanel::OnShow() {
    SDB::TS->PauseTime();
    B_Retry->SetShown(SDB::stageType != StageType::SC);
    SetStageInfo();
    stageInfoPanel->CheckClearSubMission();
}

void PausePanel::OnHide() {
    if (SDB::TS) SDB::TS->ResumeTime();
}

void PausePanel::SetStageInfo() {
    const bool isStory = SDB::stageGroup == StageGroup::STORY;
    // rewardWave counts from 0 here: with rewardWave 2 in a stage of 5 waves the label is built
    // from 3 and 5. A stage of one wave shows the plain number.
    const int wave = SDB::GM->LM->rewardWave + 1;
    stageInfoPanel->SetStageInfo({
        isStory ? StageTitle::TypeName() + " " + StageTitle::StoryPlace() : StageTitle::TypeName(),
        SDB::cStageInfo->wave > 1 ? OutOfLabel(wave, SDB::cStageInfo->wave) : ToText(wave),
    });
}

void PausePanel::OnRetry() {
    node->Hide();
    Scene::Load(Scene::CurrentName());
}

void PausePanel::OnExit() {
    node->Hide();
    SDB::isCombat = false;
    // An SC run that is left still ends through ClearGame, so it must return before the routines
    // are stopped below.
    if (SDB::stageType == StageType::SC) return SDB::GM->ClearGame();
    // The hub's stage stands in at once, while the run lives to the end of the frame: none of it may start or spawn.
    SDB::UM->StopRoutine("CountDown");
    SDB::GM->StopAllRoutines();
    SDB::GM->CancelAllCalls();
    SDB::BackToMainScene();
}
