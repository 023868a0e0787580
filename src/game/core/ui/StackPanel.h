#pragma once

#include <queue>

#include "engine/scene/Component.h"
#include "game/core/hub/Ids.h"

// One-line notices, for refusals and short confirmations. They appear one after another below this node.
class StackPanel : public Component {
public:
    static void Describe(Schema<StackPanel>& schema);
    static Ref<StackPanel> Instance() { return InstanceOf<StackPanel>(); }

    // The queue moves on game time. Notices that come together are heard once, by the sound of the first: an effect
    // of Sfx:: that says what kind of news it is.
    void AddSPanel(const std::string& text) { Add(text, Sfx::Notice); }
    void Add(const std::string& text, int sound);
    // For a screen that has paused the game.
    void ShowAtOnce(const std::string& text, int sound = Sfx::Notice);

private:
    void ShowNotice(const std::string& text);
    Routine R_ShowNotices();

    Template entity_Prefab;
    std::queue<std::pair<std::string, int>> queue;
};
