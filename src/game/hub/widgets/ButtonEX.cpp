#include "game/hub/widgets/ButtonEX.h"

#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Pictures.h"

REGISTER_CLASS(ButtonEX);
REGISTER_CLASS(CanvasX);
REGISTER_CLASS(AlphaButton);
REGISTER_CLASS(ImageCutOut);

namespace {

constexpr float NotchInset = 40;
constexpr float ClearBelow = 0.1f;
constexpr float HoleRadius = 50.0f / 576;

}  // namespace

void ButtonEX::Describe(Schema<ButtonEX>& schema) {
    schema.Field("mark", &ButtonEX::mark);
}

void CanvasX::Describe(Schema<CanvasX>& schema) {
    schema.Field("fromAspect", &CanvasX::fromAspect).Operation("UpdateCanvasProperty", &CanvasX::UpdateCanvasProperty);
}

void CanvasX::UpdateCanvasProperty() {
    Get<Widget>()->margin = {.left = NotchInset, .right = NotchInset};
    isInset = true;
}

void CanvasX::OnFrame() {
    const Vec2 canvas = Engine::Use<Ui>().CanvasSize();
    const bool isWide = canvas.x > canvas.y * fromAspect;
    if (isWide == isInset) return;
    if (isWide) return UpdateCanvasProperty();
    Get<Widget>()->margin = {};
    isInset = false;
}

void AlphaButton::OnStart() {
    Get<Image>()->SetTouchThreshold(ClearBelow);
}

void ImageCutOut::OnStart() {
    Get<Image>()->SetPicture(Pictures::WithHole(Get<Image>()->GetPicture(), HoleRadius));
}
