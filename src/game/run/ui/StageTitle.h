// The words by which the panels of a run name the current stage.
#pragma once

#include <string>

#include "base/EnumNames.h"
#include "base/Format.h"
#include "game/core/hub/SDB.h"

namespace StageTitle {

inline std::string TypeName() {
    return SDB::GetLang(std::string(EnumName(SDB::stageType)));
}

// Such as "2 - 5", or "EX0 - 3" in an extra chapter.
inline std::string StoryPlace() {
    const int chapter = SDB::SavedStoryChapter;
    const std::string label =
        chapter >= Story::ExtraChapter ? "EX" + ToText(chapter - Story::ExtraChapter) : ToText(chapter);
    return fmt::format("{} - {}", label, SDB::SavedStoryStage);
}

// Red in the story's hard mode.
inline Color TitleColor() {
    const bool isHard = SDB::stageGroup == StageGroup::STORY && SDB::SavedStoryMode != Story::NormalMode;
    return isHard ? SDB::color_Enemy_High : Color{};
}

}  // namespace StageTitle
