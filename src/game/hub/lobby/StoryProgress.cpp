/*
 * Answers questions about story progress by asking DBHelper on each call, and keeps no state of
 * its own.
 */
#include "game/hub/lobby/StoryProgress.h"

#include "game/data/facade/DBHelper.h"

namespace {

// With stage 1 cleared, 1 < 2 still asks for pointers; clearing stage 2 ends them.
constexpr int LastPointedStage = 2;

bool IsDailyRunning(int mission) {
    return SDB::dbHelper->GetMissionStatus(MissionGroup::Daily, mission) == MissionState::Running;
}

}  // namespace

bool StoryProgress::IsFirstChapterUncleared() {
    return SDB::dbHelper->GetLastChapter(Story::NormalMode) < 0;
}

bool StoryProgress::NeedsPointers() {
    return SDB::dbHelper->GetLastStage(0, Story::NormalMode) < LastPointedStage;
}

bool StoryProgress::HasExtraDaily() {
    return IsDailyRunning(DailyMission::ExtraStage4) || IsDailyRunning(DailyMission::ExtraStage9);
}
