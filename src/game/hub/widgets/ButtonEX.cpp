#include "game/hub/widgets/ButtonEX.h"

#include "engine/ui/Image.h"

REGISTER_CLASS(ButtonEX);
REGISTER_CLASS(CanvasX);
REGISTER_CLASS(AlphaButton);

namespace {

constexpr float NotchInset = 40;
constexpr float ClearBelow = 0.1f;

}  // namespace

void ButtonEX::Describe(Schema<ButtonEX>& schema) {
    schema.Field("mark", &ButtonEX::mark);
}

void CanvasX::Describe(Schema<CanvasX>& schema) {
    schema.Operation("UpdateCanvasProperty", &CanvasX::UpdateCanvasProperty);
}

void CanvasX::UpdateCanvasProperty() {
    Get<Widget>()->margin = {.left = NotchInset, .right = NotchInset};
}

void AlphaButton::OnStart() {
    Get<Image>()->SetTouchThreshold(ClearBelow);
}
