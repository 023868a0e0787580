// The duel with SELIN that ends chapter 4, whose closing conversation decides the run.
#pragma once

#include "game/core/hub/SDB.h"

namespace Showdown {

inline constexpr int Chapter = 4;

// The conversations of DialogGroup::SelinEvent.
enum Ending { Lost, Endured, WonByOther, WonByNix };

inline bool IsCurrentStage() {
    return SDB::stageGroup == StageGroup::STORY && SDB::SavedStoryChapter == Chapter &&
           SDB::SavedStoryStage == Story::LastStage;
}

}  // namespace Showdown
