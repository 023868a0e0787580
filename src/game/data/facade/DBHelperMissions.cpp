// The hub's missions: their states, their progress, and what a cleared run books on them.
#include "game/core/ui/ToastControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/Feedback.h"
#include "game/data/gateway/BackendManager.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"
#include "game/run/RunCost.h"

namespace {

constexpr int MissionToast = 1, GuideToast = 2;
constexpr int DailyShopProducts = 3;
constexpr int ExtraMidStage = 4;

bool IsStoryClear(const Mission& mission) {
    return mission.missionType == MissionType::STORYCLEAR;
}

// A guide's story missions have no columns of their own: its pointer is the index of the last one claimed.
bool HasGuidePointer(int group, const Mission& mission) {
    return IsStoryClear(mission) && (group == MissionGroup::Guide || group == MissionGroup::HardGuide);
}

// Callers check HasGuidePointer first, so the second name is reached by the hard guide alone.
const char* GuidePointer(int group) {
    return group == MissionGroup::Guide ? "G0" : "G1";
}

std::string ProgressText(const Mission& mission, int progress, int target) {
    return fmt::format("{} ( {} / {} )", SDB::GetLang(mission.TITLE), progress, target);
}

// The achievements of a stage type of the training and event menus.
struct SpecialStage {
    StageType type;
    int clears;
    // The achievement from which GetMissionIndex finds the one that belongs to the played map.
    int firstGrade;
};

constexpr SpecialStage SpecialStages[] = {
    {StageType::CRUSHBOX, Achievement::CrushBoxClears, Achievement::CrushBoxGrade},
    {StageType::ON100, Achievement::On100Clears, Achievement::On100Grade},
    {StageType::EVADE, Achievement::EvadeClears, Achievement::EvadeGrade},
    {StageType::BF, Achievement::BattlefieldClears, Achievement::BattlefieldGrade},
    {StageType::ON1, Achievement::On1Clears, Achievement::On1Grade},
    {StageType::MEGA, Achievement::MegaClears, Achievement::MegaGrade},
};

// Goes straight to SetStackMissionCompleted, so an achievement gathers progress even while a
// finished round waits to be claimed.
void Book(int achievement, int amount = 1) {
    SDB::dbHelper->SetStackMissionCompleted(MissionGroup::Achievement, achievement, amount);
}

// Takes the way through SetDailyMissionCompleted, which drops the booking unless the daily is
// running and also counts the finished dailies.
void BookDaily(int daily, int amount = 1) {
    SDB::dbHelper->SetDailyMissionCompleted(MissionGroup::Daily, daily, amount);
}

}  // namespace

// The hard guide shares the guide's table, which is why the two need separate pointer columns.
std::string DBHelper::GetMissionTable(int group) {
    return "MISSION" + ToText(group == MissionGroup::HardGuide ? MissionGroup::Guide : group);
}

// indexStory holds chapter and stage in one number: with ten stages to a chapter, 23 would read "2
// - 3".
std::string DBHelper::GetMissionStageString(const Mission& mission) {
    if (!IsStoryClear(mission)) return "";
    return fmt::format("{} - {}", mission.indexStory / Story::StagesPerChapter,
                       mission.indexStory % Story::StagesPerChapter);
}

// A stored value grows by one with each step of a stacking mission, so its remainder by
// MissionState::Count is the state. Guide story missions store no state: theirs follows from the
// pointer and the story progress.
int DBHelper::GetMissionStatus(int group, int index) {
    const Mission& mission = GetMission(group, index);
    if (!HasGuidePointer(group, mission)) return GetMissionStatusValue(group, index) % MissionState::Count;
    // The fallbacks differ: without a saved pointer the guide's mission 0 counts as claimed, while
    // in the hard guide none does, as every index from 0 up is above -1.
    const int lastClaimed =
        LoadDBtoInt(Table::MISSION0, GuidePointer(group), group == MissionGroup::Guide ? "0" : "-1");
    if (mission.index <= lastClaimed) return MissionState::Claimed;
    return GetStoryProgressOf(group) >= mission.indexStory ? MissionState::Complete : MissionState::Running;
}

// The raw value, with the finished rounds still in it. Mission::Target needs it in this form,
// whereas comparisons with a MissionState need GetMissionStatus.
int DBHelper::GetMissionStatusValue(int group, int index) {
    return LoadDBtoInt(GetMissionTable(group), GetMissionKey(index), "0");
}

// For a guide story mission the value lands in the pointer column, where GetMissionStatus reads it
// as a mission index and not as a state. The key must exist in listDicMission, because its entry
// is dereferenced.
void DBHelper::SetMissionStatus(int group, const std::string& key, int value) {
    SaveDB(GetMissionTable(group), HasGuidePointer(group, *listDicMission[group][key]) ? GuidePointer(group) : key,
           value);
}

// Story missions derive their quantity, 1 or 0, from the story progress; SetMissionQty therefore
// ignores them.
int DBHelper::GetMissionQty(int group, int index) {
    const Mission& mission = GetMission(group, index);
    if (IsStoryClear(mission)) return GetStoryProgressOf(group) >= mission.indexStory ? 1 : 0;
    return LoadDBtoInt(GetMissionTable(group), GetMissionKey(index) + "Q", "0");
}

void DBHelper::SetMissionQty(int group, int index, int qty) {
    if (!IsStoryClear(GetMission(group, index))) SaveDB(GetMissionTable(group), GetMissionKey(index) + "Q", qty);
}

// Returns true just for the call that finishes the round. With a target of 10 and a progress of 8,
// a delta of 3 stores 11, raises the stored value by one and announces the mission.
bool DBHelper::SetStackMissionCompleted(int group, int index, int deltaValue) {
    const Mission& mission = GetMission(group, index);
    const int stored = GetMissionStatusValue(group, index);
    const bool isRunning = stored % MissionState::Count == MissionState::Running;
    // While the mission runs, a delta of 0 passes: progress booked before it was running may
    // already reach the target.
    if (!isRunning && deltaValue <= 0) return false;

    const int oldProgress = GetMissionQty(group, index);
    // A stacking mission adds up; the others keep their best, so a 9 after a 12 leaves 12.
    const int progress = mission.isStack ? oldProgress + deltaValue : std::max(oldProgress, deltaValue);
    SetMissionQty(group, index, progress);
    // The progress is already saved here, so what comes in while a reward is unclaimed is kept
    // without moving the state.
    if (!isRunning || progress < mission.Target(stored)) return false;

    SetMissionStatus(group, GetMissionKey(index), stored + 1);
    AnnounceMission(group, ProgressText(mission, progress, mission.Target(stored)));
    return true;
}

// Counts single steps up to MissionQty. Unlike SetStackMissionCompleted, it returns true for a
// step that does not finish the mission: with a quantity of 3, the first two calls just save 1 and
// 2.
bool DBHelper::SetMissionCompleted(int group, int index) {
    if (GetMissionStatus(group, index) != MissionState::Running) return false;
    const Mission& mission = GetMission(group, index);
    const int progress = std::min(GetMissionQty(group, index) + 1, mission.MissionQty);
    SetMissionQty(group, index, progress);
    if (progress < mission.MissionQty) return true;

    SetMissionStatus(group, GetMissionKey(index), MissionState::Complete);
    if (group == MissionGroup::Guide) SDB::BM->SetAnalyticsLog(fmt::format("GUIDE_{}", index));
    AnnounceMission(group, ProgressText(mission, progress, progress));
    return true;
}

// A finished daily adds one to DailiesDone, and when that finishes too, the day adds one to
// FullDays. The inner calls use SetStackMissionCompleted directly, so DailiesDone does not count
// itself. The result tells that the mission was running, not that it was finished.
bool DBHelper::SetDailyMissionCompleted(int group, int index, int deltaValue) {
    if (GetMissionStatus(group, index) != MissionState::Running) return false;
    if (SetStackMissionCompleted(group, index, deltaValue) &&
        SetStackMissionCompleted(MissionGroup::Daily, DailyMission::DailiesDone, 1)) {
        SetStackMissionCompleted(MissionGroup::Daily, DailyMission::FullDays, 1);
        SDB::BM->SetAnalyticsLog("DAYILY_COMP");
    }
    return true;
}

void DBHelper::AnnounceMission(int group, const std::string& text) {
    const int kind = group == MissionGroup::Guide ? GuideToast : MissionToast;
    // Without a toast control the message is dropped, but the button below is still marked.
    if (SDB::TOS)
        SDB::TOS->AddToastQ(kind, SDB::GetLang("MISSION_TOAST"), text + "  " + SDB::GetLang("MISSION_COMPLETE"));
    Feedback::MarkBottomButton("MISSION");
}

void DBHelper::ResetMission(int group, int index) {
    SetMissionQty(group, index, 0);
    SetMissionStatus(group, GetMissionKey(index), MissionState::Running);
}

// FullDays is left out because it counts across days; a reset would lose the days gathered so far.
void DBHelper::ResetDailyMission() {
    for (int index = 0; index < DailyMission::Count; ++index)
        if (index != DailyMission::FullDays) ResetMission(MissionGroup::Daily, index);
    for (int product = 0; product < DailyShopProducts; ++product) ResetMissionDailyShop(MissionGroup::Daily, product);
    // These two have to follow the loop: SetMissionCompleted does nothing unless the mission is
    // running, and the reset has just made it so.
    SetMissionCompleted(MissionGroup::Daily, DailyMission::FirstLoginGift);
    SetMissionCompleted(MissionGroup::Daily, DailyMission::SecondLoginGift);
}

// Does not wait for the result; a failed save shows up through ShowSyncManager.
void DBHelper::MissionTableSync(int group) {
    SaveTableOrReport(GetMissionTable(group));
}

// Begins at Daily, so groups with a lower number are not looked at. The first group with something
// to claim ends the search.
bool DBHelper::CheckCompMission() {
    for (int group = MissionGroup::Daily; group < listDicMission.Count(); ++group)
        if (CheckCompMissionTab(group)) return true;
    return false;
}

bool DBHelper::CheckCompMissionTab(int tab) {
    for (const auto& [key, mission] : listDicMission[tab]) {
        if (GetMissionStatus(tab, mission->index) != MissionState::Complete) continue;
        // A follow-up mission stays out of the count until its parent's reward is claimed.
        if (mission->hasParent && GetMissionStatus(tab, mission->indexParent) != MissionState::Claimed) continue;
        Feedback::MarkBottomButton("MISSION");
        return true;
    }
    return false;
}

// The bookings change the columns in memory, and one transaction at the end sends the tables
// together. A new booking that touches another table needs that table in the list below.
Task<> DBHelper::CheckClearMission() {
    switch (SDB::stageGroup) {
        case StageGroup::STORY: BookStoryClear(); break;
        case StageGroup::SC:
            BookDaily(DailyMission::Simulation);
            Book(Achievement::SimulationRuns);
            break;
        case StageGroup::TRAINING:
            Book(Achievement::TrainingClears);
            // The daily advances by the tickets the run costs, so a run of two tickets counts as
            // two, while the achievement above counts the run once.
            BookDaily(DailyMission::Training, RunCost::TrainingTickets(SDB::stageType));
            BookSpecialClear();
            break;
        case StageGroup::EVENT:
            Book(Achievement::EventClears);
            BookDaily(DailyMission::Event);
            BookSpecialClear();
            break;
        case StageGroup::TEAM:
            Book(SDB::stageType == StageType::CT ? Achievement::TrackClears : Achievement::WheelClears);
            break;
    }
    co_await SaveOrReport(
        {Table::MISSION0, Table::MISSION1, Table::MISSION2, Table::STAGE, Table::SubMission(SDB::SavedStoryChapter)});
}

void DBHelper::BookStoryClear() {
    SDB::GM->LM->CheckLogMission();
    BookDaily(DailyMission::Defeats, SDB::GM->LM->Counter_Defeat);
    BookDaily(DailyMission::Story);
    // Comes before GetLastChapter is read below, so that the chapter achievement can take this
    // clear into account.
    SetLastStage(SDB::SavedStoryChapter, SDB::SavedStoryStage, SDB::SavedStoryMode);

    if (SDB::SavedStoryChapter < Story::ExtraChapter) {
        // Hands over the chapter's number instead of a single step; for a mission that does not
        // stack, an earlier chapter then leaves the progress as it is.
        if (SDB::SavedStoryMode == Story::NormalMode) Book(Achievement::Chapter, GetLastChapter(Story::NormalMode));
    } else if (SDB::SavedStoryStage == ExtraMidStage) {
        BookDaily(DailyMission::ExtraStage4);
        SetMissionCompleted(MissionGroup::Achievement, Achievement::ExtraStage4);
    } else if (SDB::SavedStoryStage == Story::LastStage) {
        BookDaily(DailyMission::ExtraStage9);
        SetMissionCompleted(MissionGroup::Achievement, Achievement::ExtraStage9);
    }
}

void DBHelper::BookSpecialClear() {
    if (SDB::stageType == StageType::LEGEND) {
        const int floor = SDB::GM->LM->rewardWave;
        // A floor that is not above the stored one is not booked: with 12 stored, floor 9 is
        // skipped and floor 15 goes through. The run itself counts either way.
        if (GetMissionQty(MissionGroup::Achievement, Achievement::TowerFloor) < floor)
            Book(Achievement::TowerFloor, floor);
        Book(Achievement::TowerRuns);
    }
    for (const auto& [type, clears, firstGrade] : SpecialStages) {
        if (type != SDB::stageType) continue;
        Book(clears);
        // Grades start at 0, and a booking of 0 would not raise any progress, hence the + 1: grade
        // 0 books 1. MEGA takes offset 0 whatever map was saved.
        Book(GetMissionIndex(firstGrade, type == StageType::MEGA ? 0 : SDB::SavedStageMapIndex),
             SDB::SavedStageGrade + 1);
    }
}
