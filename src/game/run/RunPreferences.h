// The device preferences by which menus and the result panel tell the next run how to start. Each is 0 or 1.
#pragma once

namespace RunPreference {
inline constexpr const char* StoryDialogue = "STORY";
inline constexpr const char* AutoPlay = "AUTO";
}  // namespace RunPreference
