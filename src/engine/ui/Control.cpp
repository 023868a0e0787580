#include "engine/ui/Control.h"

#include "engine/ui/Ui.h"
#include "engine/ui/paint/Painter.h"

REGISTER_CLASS(Control);

namespace {

constexpr float SinkingSeconds = 0.06f;
constexpr float PressedBrightness = 0.8f, HoveredBrightness = 1.18f;
constexpr Color DisabledTint{0.52f, 0.58f, 0.72f};

}  // namespace

void Control::Describe(Schema<Control>& schema) {
    schema.Extends<Image>()
        .Field("interactable", &Control::isInteractable)
        .Field("greys-out", &Control::greysOut)
        .Field("pressed-scale", &Control::pressedScale)
        .Field("sound", &Control::sound);
}

void Control::SetInteractable(bool value) {
    isInteractable = value;
    if (!value) Release(false);
}

void Control::Press(Vec2 canvasPoint) {
    isPressed = true;
    OnPress(ToBoxSpace(canvasPoint));
}

void Control::Release(bool isTap) {
    if (!std::exchange(isPressed, false)) return;
    if (const auto& playSound = Engine::Use<Ui>().playSound; isTap && playSound && !sound.empty()) playSound(sound);
    OnRelease(isTap);
}

void Control::Paint(Painter& painter) {
    Painter::Look& look = painter.look;
    look.isOn = IsOn();
    sinking = MoveTowards(sinking, isPressed ? 1 : 0, Time::RealDelta() / SinkingSeconds);
    if (sinking > 0 && pressedScale != 1)
        look.toPixels = look.toPixels * Affine::About(Box().Center(), Vec2(Lerp(1, pressedScale, sinking)), 0);

    if (!isInteractable && greysOut && !std::exchange(look.isGrey, true)) {
        look.tint = look.tint * DisabledTint;
    } else if (isInteractable && pressedScale != 1) {
        const float brightness = Lerp(isHovered ? HoveredBrightness : 1, PressedBrightness, sinking);
        look.tint = look.tint * Color{brightness, brightness, brightness};
    }
    Image::Paint(painter);
}
