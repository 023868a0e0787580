#include "game/core/ui/StackPanel.h"

#include "game/core/hub/SDB.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/Entity_SPanel.h"

REGISTER_CLASS(StackPanel);

namespace {

constexpr float SecondsApart = 0.5f;

}  // namespace

void StackPanel::Describe(Schema<StackPanel>& schema) {
    schema.Field("entity_Prefab", &StackPanel::entity_Prefab).Operation("AddSPanel", &StackPanel::AddSPanel);
}

void StackPanel::Add(const std::string& text, int sound) {
    queue.emplace(text, sound);
    RestartRoutine("R_ShowNotices", R_ShowNotices());
}

void StackPanel::ShowAtOnce(const std::string& text, int sound) {
    if (SDB::SM) SDB::SM->PlaySFX(sound);
    ShowNotice(text);
}

// A text that is still on screen is kept up rather than stacked again: a refused button pressed four times
// shows one line, not four.
void StackPanel::ShowNotice(const std::string& text) {
    for (Node* child : node->Children())
        if (const Ref<Entity_SPanel> notice = child->Get<Entity_SPanel>(); notice && notice->Message() == text)
            return notice->Refresh();
    entity_Prefab.Create(node)->Get<Entity_SPanel>()->ShowSPanel(text);
}

Routine StackPanel::R_ShowNotices() {
    co_await Seconds(SecondsApart);
    if (SDB::SM && !queue.empty()) SDB::SM->PlaySFX(queue.front().second);
    while (!queue.empty()) {
        ShowNotice(queue.front().first);
        queue.pop();
        co_await Seconds(SecondsApart);
    }
}
