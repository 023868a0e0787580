/*
 * Compares the canvas's shape with a limit on each frame, and changes the widget's margins only
 * when the answer differs from the last.
 */
#include "game/hub/widgets/CanvasX.h"

#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(CanvasX);

namespace {

constexpr float NotchInset = 40;

}  // namespace

void CanvasX::Describe(Schema<CanvasX>& schema) {
    schema.Field("fromAspect", &CanvasX::fromAspect).Operation("UpdateCanvasProperty", &CanvasX::UpdateCanvasProperty);
}

void CanvasX::UpdateCanvasProperty() {
    Get<Widget>()->margin = {.left = NotchInset, .right = NotchInset};
    isInset = true;
}

void CanvasX::OnFrame() {
    const Vec2 canvas = Engine::Use<Ui>().CanvasSize();
    // At 1.9, a canvas of 2000 by 1000 is wide, and one of 1900 by 1000 is not.
    const bool isWide = canvas.x > canvas.y * fromAspect;
    if (isWide == isInset) return;
    if (isWide) return UpdateCanvasProperty();
    Get<Widget>()->margin = {};
    isInset = false;
}
