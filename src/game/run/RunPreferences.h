// The device preferences by which menus and the result panel tell the next run how to start. Each is 0 or 1.
#pragma once

namespace RunPreference {
inline constexpr const char* StoryDialogue = "STORY";
inline constexpr const char* AutoPlay = "AUTO";
inline constexpr const char* LessonsRead = "LESSONS";  // the control lessons were read to their last page
}  // namespace RunPreference
