/*
 * Shows the title and wave of the stage being played, and the state of its sub-missions when it is
 * a story stage.
 */
#include "game/hub/stages/StageInfoPanel.h"

#include "engine/ui/Text.h"
#include "game/core/records/SO_StageInfo.h"
#include "game/hub/stages/Entity_Sub_Mission.h"
#include "game/run/ui/StageTitle.h"

REGISTER_CLASS(StageInfoPanel);

void StageInfoPanel::Describe(Schema<StageInfoPanel>& schema) {
    schema.Field("textList", &StageInfoPanel::textList).Field("subMissionList", &StageInfoPanel::subMissionList);
}

void StageInfoPanel::SetStageInfo(const List<std::string>& strList) {
    Text& title = *textList[0];
    title.SetText(strList[0]);
    title.SetColor(StageTitle::TitleColor());
    Text& wave = *textList[1];
    // Takes the last line, however many lie between, so the list must not be empty. With a single
    // line, title and wave show the same text.
    wave.SetText(strList.back());
    // A stage with one wave needs no counter, but a simulation shows the line even then.
    wave.node->SetShown(SDB::stageType == StageType::SC || SDB::cStageInfo->wave > 1);
}

void StageInfoPanel::CheckClearSubMission() {
    const bool isStory = SDB::stageGroup == StageGroup::STORY;
    for (const Ref<Entity_Sub_Mission>& line : subMissionList) {
        line->node->SetShown(isStory);
        if (isStory) line->CheckSubMissionClear(true);
    }
}
