#pragma once

#include <queue>

#include "engine/scene/Component.h"

// One-line notices, for refusals and short confirmations. They appear one after another below this node.
class StackPanel : public Component {
public:
    static void Describe(Schema<StackPanel>& schema);
    static Ref<StackPanel> Instance() { return InstanceOf<StackPanel>(); }

    // The queue moves on game time.
    void AddSPanel(const std::string& text);
    // For a screen that has paused the game.
    void ShowAtOnce(const std::string& text);

private:
    void ShowNotice(const std::string& text);
    Routine R_ShowNotices();

    Template entity_Prefab;
    std::queue<std::string> queue;
};
