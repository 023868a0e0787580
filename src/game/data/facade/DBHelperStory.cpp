// How far the story has come, and which stage is the current one.
#include <bit>

#include "engine/scene/Scene.h"
#include "game/core/Platform.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"

namespace {

constexpr const char* SimulationMapKey = "STAGE_SCMAP";
constexpr const char* SimulationGradeKey = "STAGE_SCGRADE";

// Any mode but NormalMode falls to HardGuide, so GetClearStoryIndex rules out other modes before
// it asks.
int GuideGroupOf(int mode) {
    return mode == Story::NormalMode ? MissionGroup::Guide : MissionGroup::HardGuide;
}

std::string LastStageColumn(int chapter, int mode) {
    return fmt::format("LS{}_{}", chapter, mode);
}

std::string SubMissionColumn(int stage, int mode) {
    return fmt::format("M{}_{}", stage, mode);
}

// Index 2 gives 4 if it is in range. An index out of range gives 0 instead of an invalid shift, so
// GetIndexCompSM leaves the mask as it was and CheckCompSM answers false.
int SubMissionBit(int index) {
    return index >= 0 && index < Story::SubMissionCount ? 1 << index : 0;
}

void MakeCurrent(const SO_StageInfo& stage, int variant) {
    SDB::SetStageInfo(stage.stageGroup, stage.stageType, stage.stageInfoList[variant]);
}

}  // namespace

// The default of -1 lies below stage 0, so even that stage counts as progress in SetLastStage.
int DBHelper::GetLastStage(int chapter, int mode) {
    return LoadDBtoInt(Table::STAGE, LastStageColumn(chapter, mode), "-1");
}

int DBHelper::GetLastChapter(int mode) {
    return LoadDBtoInt(Table::STAGE, "LC" + ToText(mode), "-1");
}

// Puts progress on the scale of a mission's indexStory, counting within the chapter after the last
// completed one. With chapter 1 completed and chapter 2 at stage 3 it is 2 * StagesPerChapter + 3;
// an empty row gives 0 - 1 = -1.
int DBHelper::GetLastStoryClearIndex(int mode) {
    const int chapter = GetLastChapter(mode) + 1;
    return chapter * Story::StagesPerChapter + GetLastStage(chapter, mode);
}

int DBHelper::GetStoryProgressOf(int group) {
    if (group == MissionGroup::Guide) return GetLastStoryClearIndex(Story::NormalMode);
    return group == MissionGroup::HardGuide ? GetLastStoryClearIndex(Story::HardMode) : 0;
}

// Progress only rises, so replaying a cleared stage stores and announces nothing. Stage and
// chapter are stored before the notice, because NotiStoryClearMissionCompleted reads them back to
// judge the mission.
void DBHelper::SetLastStage(int chapter, int stage, int mode) {
    if (GetLastStage(chapter, mode) >= stage) return;
    SaveDB(Table::STAGE, LastStageColumn(chapter, mode), stage);
    if (stage == Story::LastStage) SetLastChapter(chapter, mode);
    if (const int index = GetClearStoryIndex(chapter, stage, mode); index >= 0)
        NotiStoryClearMissionCompleted(GuideGroupOf(mode), index);
}

// Chapters from ExtraChapter on are not recorded as completed. The analytics entry is written only
// when the stored chapter rises.
void DBHelper::SetLastChapter(int chapter, int mode) {
    if (chapter >= Story::ExtraChapter || GetLastChapter(mode) >= chapter) return;
    SaveDB(Table::STAGE, "LC" + ToText(mode), chapter);
    SDB::BM->SetAnalyticsLog(fmt::format("CHAPTER{}_{}", chapter, mode));
}

int DBHelper::GetClearStoryIndex(int chapter, int stage, int mode) const {
    if (mode != Story::NormalMode && mode != Story::HardMode) return -1;
    for (const auto& [key, mission] : listDicMission[GuideGroupOf(mode)])
        if (mission->missionType == MissionType::STORYCLEAR &&
            mission->indexStory == chapter * Story::StagesPerChapter + stage)
            return mission->index;
    return -1;
}

void DBHelper::NotiStoryClearMissionCompleted(int group, int index) {
    const Mission& mission = GetMission(group, index);
    // Progress counts from the last completed chapter, so a stage cleared in a chapter further
    // ahead does not complete the mission yet.
    if (GetStoryProgressOf(group) >= mission.indexStory)
        AnnounceMission(group,
                        fmt::format("{} {} (1 / 1)", SDB::GetLang(mission.TITLE), GetMissionStageString(mission)));
}

int DBHelper::GetSubMission(int chapter, int stage, int mode) {
    return LoadDBtoInt(Table::SubMission(chapter), SubMissionColumn(stage, mode), "0");
}

// Answers true when the mask was already stored, and false when it changed. The new mask replaces
// the old one, and the mode's total moves by the difference in set bits: with three valid bits,
// going from 1 to 7 adds 2. Both the chapter's table and STAGE change.
bool DBHelper::SetSubMission(int chapter, int stage, int mode, int mask) {
    const int oldMask = GetSubMission(chapter, stage, mode);
    if (mask == oldMask) return true;
    SaveDB(Table::SubMission(chapter), SubMissionColumn(stage, mode), mask);
    SetTotalSubMission(mode, GetCompSMQty(mask) - GetCompSMQty(oldMask));
    return false;
}

// A negative mask, or one with bits beyond SubMissionCount, counts as empty.
int DBHelper::GetCompSMQty(int mask) {
    return mask >= 0 && mask < 1 << Story::SubMissionCount ? std::popcount(static_cast<unsigned>(mask)) : 0;
}

int DBHelper::GetIndexCompSM(int mask, int index) {
    return mask | SubMissionBit(index);
}

// The count is tested first to reject an invalid mask, even if the asked bit is set in it.
bool DBHelper::CheckCompSM(int mask, int index) {
    return GetCompSMQty(mask) > 0 && (mask & SubMissionBit(index)) != 0;
}

int DBHelper::GetTotalSubMission(int mode) {
    return LoadDBtoInt(Table::STAGE, "TSM_" + ToText(mode), "0");
}

void DBHelper::SetTotalSubMission(int mode, int deltaQty) {
    AddToColumn(Table::STAGE, "TSM_" + ToText(mode), "0", deltaQty);
}

std::string DBHelper::MakeStoryLoadKey(int chapter, int stage) {
    return fmt::format("{}-{}", chapter, stage);
}

// CW and CT each share one entry for all their maps: CW with map 3 gives CW_0, while SC with map 3
// gives SC_3.
std::string DBHelper::MakeStageLoadKey(const std::string& key, int map) {
    return fmt::format("{}_{}", key, key == "CW" || key == "CT" ? 0 : map);
}

void DBHelper::LoadStoryInfo(int chapter, int stage, int mode) {
    MakeCurrent(*dicStoryInfo[MakeStoryLoadKey(chapter, stage)], mode);
    SDB::SavedStoryChapter = chapter;
    SDB::SavedStoryStage = stage;
    SDB::SavedStoryMode = mode;
    SDB::LoadSceneIndex = SceneIndex::Stage;
    Scene::Load(SceneIndex::Loading);
}

// Only sets up the stage and the scene to come; unlike LoadStoryInfo it starts no scene change. SC
// leads to the hub, and its map and grade are also remembered on the device.
void DBHelper::LoadStageInfo(const std::string& key, int map, int grade) {
    MakeCurrent(*dicStageInfo[MakeStageLoadKey(key, map)], grade);
    SDB::SavedStageKey = key;
    SDB::SavedStageMapIndex = map;
    SDB::SavedStageGrade = grade;
    SDB::LoadSceneIndex = key == "SC" ? SceneIndex::Hub : SceneIndex::Stage;
    if (key == "SC") SaveLastSCSetting(map, grade);
}

void DBHelper::LoadInitStageInfo() {
    // The saved map must be read first, as the key below is built from it.
    LoadLastSCSetting();
    SDB::LoadSceneIndex = SceneIndex::Hub;
    MakeCurrent(*dicStageInfo[MakeStageLoadKey("SC", SDB::SavedSCMapIndex)], SDB::SavedSCGrade);
}

void DBHelper::SaveLastSCSetting(int map, int grade) {
    device::Preferences& preferences = Platform::Get().preferences;
    preferences.SetInt(SimulationMapKey, map);
    preferences.SetInt(SimulationGradeKey, grade);
    preferences.Save();
    LoadLastSCSetting();
}

void DBHelper::LoadLastSCSetting() {
    SDB::SavedSCMapIndex = Platform::Get().preferences.GetInt(SimulationMapKey);
    SDB::SavedSCGrade = Platform::Get().preferences.GetInt(SimulationGradeKey);
}
