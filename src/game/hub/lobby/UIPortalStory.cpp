/*
 * Lets the player choose a mode and a stage of the saved chapter and start it. A mode tab sets
 * indexTap and rebuilds the rows; a row sets indexStory and fills in the details; StartStory uses
 * both. The chapter itself is read from SDB::SavedStoryChapter, which has to be set before the
 * panel shows. Toggle handlers react to switching on and ignore switching off, except the story
 * script's, which saves both.
 */
#include "game/hub/lobby/UIPortalStory.h"

#include "base/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Platform.h"
#include "game/core/ui/Labels.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/dialog/Pointers.h"
#include "game/hub/items/Entity_Reward.h"
#include "game/hub/lobby/StoryProgress.h"
#include "game/hub/stages/Entity_Stage.h"
#include "game/hub/stages/Entity_Sub_Mission.h"
#include "game/hub/top/UITOP.h"

REGISTER_CLASS(UIPortalStory);

void UIPortalStory::Describe(Schema<UIPortalStory>& schema) {
    using S = UIPortalStory;
    schema.Field("tabList", &S::tabList)
        .Field("stageList", &S::stageList)
        .Field("rewardList", &S::rewardList)
        .Field("sub_MissionList", &S::sub_MissionList)
        .Field("spriteGradeList", &S::spriteGradeList)
        .Field("text_EnnemyLV", &S::text_EnnemyLV)
        .Field("text_Title", &S::text_Title)
        .Field("text_Desc", &S::text_Desc)
        .Field("text_EnergyCost", &S::text_EnergyCost)
        .Field("img_MapType", &S::img_MapType)
        .Field("B_Start", &S::B_Start)
        .Field("oStart", &S::oStart)
        .Field("toggle_Story", &S::toggle_Story)
        .Operation("OnToggleModeTap", &S::OnToggleModeTap)
        .Operation("OnToggleStory", &S::OnToggleStory)
        .Operation("OnToggleStoryScript", &S::OnToggleStoryScript)
        .Operation("StartStory", &S::StartStory);
}

std::string UIPortalStory::StageLabel(int chapter, int stage) {
    // Extra chapters are numbered from zero again: the second one, ExtraChapter + 1, gives "EX1-3"
    // for stage 3.
    return chapter >= Story::ExtraChapter ? fmt::format("EX{}-{}", chapter - Story::ExtraChapter, stage)
                                          : fmt::format("{}-{}", chapter, stage);
}

void UIPortalStory::OnShow() {
    DBHelper& db = *SDB::dbHelper;
    const int lastChapter = db.GetLastChapter(Story::NormalMode);
    // With the tabs switched off first, switching the normal one on is a change of state even if
    // it was on at the last visit.
    for (const Ref<Toggle>& tab : tabList) tab->SetOn(false);
    tabList[Story::NormalMode]->SetOn(true);
    // The hard tab may be absent. Where it exists, it opens once this chapter is cleared in normal
    // mode.
    if (tabList.HasIndex(Story::HardMode))
        tabList[Story::HardMode]->SetInteractable(lastChapter >= SDB::SavedStoryChapter);

    oStart->SetShown(lastChapter <= 0);
    if (StoryProgress::NeedsPointers()) SDB::UM->ShowGuideFX(Pointer::StartStory, B_Start);
    // With stage 3 as the last one cleared, stage 4 is new and turns the story toggle on, while
    // replaying stage 3 turns it off.
    const bool isNewStage = indexStory > db.GetLastStage(SDB::SavedStoryChapter, Story::NormalMode);
    toggle_Story->SetOn(isNewStage);
    // The direct call saves the preference even if SetOn found the toggle already in that state.
    OnToggleStoryScript(isNewStage);
}

// The mode comes from indexTap, so the same stage yields other data after a tab change. The result
// refers to DBHelper's own entry and is not a copy.
const StageInfo& UIPortalStory::InfoOf(int stage) const {
    return SDB::dbHelper->dicStoryInfo.At(DBHelper::MakeStoryLoadKey(SDB::SavedStoryChapter, stage))
        ->stageInfoList[indexTap];
}

void UIPortalStory::OnToggleModeTap(Toggle& tab) {
    if (!tab.IsOn()) return;
    // The tab's name has to be a number that is valid as an index into stageInfoList.
    indexTap = ToInt(tab.node->Name());
    SetStageList();
    toggle_Story->node->SetShown(indexTap == Story::NormalMode);
}

void UIPortalStory::SetStageList() {
    DBHelper& db = *SDB::dbHelper;
    const int chapter = SDB::SavedStoryChapter;
    // If stage 4 is the last one cleared, this is 5: rows 0 to 5 are open, the rest are locked,
    // and row 5 is selected below.
    const int firstUncleared = db.GetLastStage(chapter, indexTap) + 1;
    for (int stage = 0; stage < stageList.Count(); ++stage) {
        const int stars = DBHelper::GetCompSMQty(db.GetSubMission(chapter, stage, indexTap));
        stageList[stage]->Get<Toggle>()->SetOn(false);
        // The star count is used as an index, so spriteGradeList needs a picture for zero stars as
        // well.
        stageList[stage]->SetEntityStage(StageLabel(chapter, stage), InfoOf(stage).sprite, spriteGradeList[stars]);
        stageList[stage]->SetLock(stage > firstUncleared);
    }
    // After the final stage is cleared, firstUncleared lies one past it, and min brings the
    // selection back to the final stage.
    stageList[std::min(firstUncleared, Story::LastStage)]->Get<Toggle>()->SetOn(true);
}

void UIPortalStory::OnToggleStory(Toggle& row) {
    if (!row.IsOn()) return;
    // The choice is stored before SetDetail runs, because SetDetail looks up its stage through
    // indexStory.
    SDB::SavedStoryStage = indexStory = ToInt(row.node->Name());
    SDB::SavedStoryMode = indexTap;
    B_Start->Show();
    SetDetail();
}

void UIPortalStory::SetDetail() {
    const StageInfo& info = InfoOf(indexStory);
    text_Title->SetText(StageLabel(SDB::SavedStoryChapter, indexStory) + " " + SDB::GetLang(info.title));
    text_EnnemyLV->SetText(LevelLabel(info.LoadEnemyLV));
    text_Desc->SetText(SDB::GetLang(info.desc));
    text_EnergyCost->SetText(AmountLabel(info.energyCost));
    img_MapType->SetPicture(SDB::dbHelper->dicMap.At(info.mapIndex)->icon);
    for (const Ref<Entity_Sub_Mission>& goal : sub_MissionList) goal->CheckSubMissionClear(false);

    // Hiding the cells first removes leftovers: going from four rewards to two leaves cells 2 and
    // 3 hidden. The panel needs at least as many cells as a stage has rewards.
    for (const Ref<Entity_Reward>& cell : rewardList) cell->node->Hide();
    for (int index = 0; index < info.rewardList.Count(); ++index) {
        const ResourcesData& reward = info.rewardList[index];
        rewardList[index]->SetEntity(reward.index, reward.qty_Min, reward.qty_Max, false);
        rewardList[index]->node->Show();
    }
}

void UIPortalStory::OnToggleStoryScript(bool isOn) {
    Platform::Get().preferences.SetInt("STORY", isOn ? 1 : 0);
    Platform::Get().preferences.Save();
}

void UIPortalStory::StartStory() {
    const int energy = SDB::dbHelper->GetAccountEnergy();
    // A negative amount means that the energy couldn't be read, so nothing starts. Having exactly
    // the cost is enough: at a cost of 5, 4 leads to CheckEnergyItem and 5 starts the stage.
    if (energy < 0)
        Log::Debug("Get Energy Fail");
    else if (energy < InfoOf(indexStory).energyCost)
        SDB::UM->UITop->CheckEnergyItem();
    else
        SDB::dbHelper->LoadStoryInfo(SDB::SavedStoryChapter, indexStory, indexTap);
}
