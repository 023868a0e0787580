/*
 * Animates the scale of a window in small timed stages. ScaleUpButton shows its target and moves
 * it from the button to the middle of the canvas as it grows; ScaleDownButton shrinks its parent
 * where it stands and then hides it. Pressing again restarts the animation.
 */
#include "game/hub/widgets/ScaleButtons.h"

#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(ScaleUpButton);
REGISTER_CLASS(ScaleDownButton);

namespace {

// Each stage takes this much off the duration, but waits only briefly.
constexpr float StageLength = 0.05f, StageWait = 0.01f;

}  // namespace

void ScaleUpButton::Describe(Schema<ScaleUpButton>& schema) {
    schema.Field("targetObject", &ScaleUpButton::targetObject)
        .Field("initialDuration", &ScaleUpButton::initialDuration)
        .Operation("OnScaleUp", &ScaleUpButton::OnScaleUp);
}

void ScaleUpButton::OnScaleUp() {
    targetObject->Show();
    RestartRoutine("R_ScaleUp", R_ScaleUp());
}

Routine ScaleUpButton::R_ScaleUp() {
    const Vec2 initialPosition = Get<Widget>()->Bounds().Center();
    const Vec2 finalPosition = Engine::Use<Ui>().CanvasSize() / 2.0f;
    const auto place = [&](float progress) {
        targetObject->SetLocalScale(progress);
        targetObject->Get<Widget>()->CenterOn(Lerp(initialPosition, finalPosition, progress));
    };
    // The duration sets the number of stages, not the real time: 0.3 gives about six stages of
    // 0.05, each waiting 0.01 seconds.
    for (float left = initialDuration; left > 0; left -= StageLength) {
        place(1 - left / initialDuration);
        co_await Seconds(StageWait);
    }
    // The loop ends without placing the final stage, so full size and the exact middle are set
    // here.
    place(1);
}

void ScaleDownButton::Describe(Schema<ScaleDownButton>& schema) {
    schema.Field("initialDuration", &ScaleDownButton::initialDuration)
        .Operation("OnScaleDown", &ScaleDownButton::OnScaleDown);
}

Routine ScaleDownButton::R_ScaleDown() {
    const Ref<Node> targetObject = node->Parent();
    for (float left = initialDuration; left > 0; left -= StageLength) {
        targetObject->SetLocalScale(left / initialDuration);
        co_await Seconds(StageWait);
    }
    // The scale stays at 0 after hiding, so whatever shows the window again has to restore it, as
    // R_ScaleUp does.
    targetObject->SetLocalScale(0);
    targetObject->Hide();
}
