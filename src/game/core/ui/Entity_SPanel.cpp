/*
 * Runs a notice's whole life in one routine: it shows, waits 3.3 s, fades for 0.3 s and destroys
 * its node. Refresh restarts that routine, which also calls off a fade under way.
 */
#include "game/core/ui/Entity_SPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

REGISTER_CLASS(Entity_SPanel);

namespace {

constexpr float ShownSeconds = 3.3f, FadingSeconds = 0.3f;

}  // namespace

void Entity_SPanel::Describe(Schema<Entity_SPanel>& schema) {
    schema.Field("text_Message", &Entity_SPanel::text_Message);
}

void Entity_SPanel::ShowSPanel(const std::string& text) {
    message = text;
    text_Message->SetText(text);
    StartRoutine("R_Live", R_Live());
}

void Entity_SPanel::Refresh() {
    RestartRoutine("R_Live", R_Live());
}

Routine Entity_SPanel::R_Live() {
    Get<Animator>()->SetTrigger("SHOW");
    co_await RealSeconds(ShownSeconds);
    Get<Animator>()->SetTrigger("HIDE");
    co_await RealSeconds(FadingSeconds);
    // StackPanel finds notices by their text, so an empty one keeps it from refreshing a notice
    // that is ending.
    message.clear();
    node->Destroy();
}
