/*
 * Shows the text of one sub-mission of the saved story stage, and whether it is cleared in the
 * current run or in the saved record.
 */
#include "game/hub/stages/Entity_Sub_Mission.h"

#include "engine/ui/Text.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"

REGISTER_CLASS(Entity_Sub_Mission);

void Entity_Sub_Mission::Describe(Schema<Entity_Sub_Mission>& schema) {
    schema.Field("index", &Entity_Sub_Mission::index)
        .Field("text_Sub_Mission", &Entity_Sub_Mission::text_Sub_Mission)
        .Field("text_Clear", &Entity_Sub_Mission::text_Clear);
}

void Entity_Sub_Mission::CheckSubMissionClear(bool isTemp) {
    DBHelper& db = *SDB::dbHelper;
    const int chapter = SDB::SavedStoryChapter, stage = SDB::SavedStoryStage, mode = SDB::SavedStoryMode;
    // The chapter and stage choose the record, and the mode chooses the entry in it. The type and
    // value lists are parallel, so `index` must be valid in both.
    const StageInfo& info = db.dicStoryInfo.At(DBHelper::MakeStoryLoadKey(chapter, stage))->stageInfoList[mode];
    text_Sub_Mission->SetText(SDB::GetSubMissionString(info.missionTypeList[index], info.missionValueList[index]));
    // The saved sub-missions of a stage and mode are one value, from which CheckCompSM reads the
    // part for this index.
    text_Clear->SetShown(isTemp ? SDB::GM->LM->GetSubMissionTempComp(index)
                                : DBHelper::CheckCompSM(db.GetSubMission(chapter, stage, mode), index));
}
