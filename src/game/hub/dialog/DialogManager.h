#pragma once

#include "engine/scene/Component.h"

// The sets of conversations.
namespace DialogGroup {
inline constexpr int Tutorial = 0;
inline constexpr int Story = 1;
inline constexpr int SelinEvent = 2;
inline constexpr int ExtraChapter = 3;
}  // namespace DialogGroup

// Plays conversations, and does what follows from each: an unlock, a stage's first wave, or the end of a run.
class DialogManager : public Component {
public:
    void TriggerDialog(int group, int list);
};
