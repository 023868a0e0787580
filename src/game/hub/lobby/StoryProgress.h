// What the lobby's menus ask about the player's way through the story.
#pragma once

namespace StoryProgress {

bool IsFirstChapterUncleared();
// The pointers lead to the story's start button for the first three stages.
bool NeedsPointers();
// Whether one of the extra chapter's daily missions is still to be done.
bool HasExtraDaily();

}  // namespace StoryProgress
