// How the facade tells the player. Its work outlives scenes, so whatever shows these may be missing just now.
#pragma once

#include <string>

#include "game/core/ui/PopControl.h"

namespace Feedback {

void Notice(const std::string& text);
// A notice of something gained, which rings as coins for money and as a reward for anything else.
void Gain(const std::string& text, bool isMoney);
// A notice that something cannot be done, as when a balance is too small.
void Refuse(const std::string& text);
// Gives a pop-up about a failed request its title and the text of `textKey`, or the storage message with the file's
// path when it was the game's own database that failed.
void DescribeFailure(PopInfo& request, const std::string& textKey);
// Waits for a scene that has a pop-up.
Task<> Pop(PopInfo request);
// A pop-up that has to be answered: when the back key, another pop-up or a change of scene takes it away, it comes
// back. A later one takes its place.
void Insist(PopInfo request);
void StopInsisting();
// Lights the mark of "AGENT" or "MISSION" in the hub's bottom menu.
void MarkBottomButton(const std::string& button);

}  // namespace Feedback
