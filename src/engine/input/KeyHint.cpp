/*
 * Asks Input for the action's hint each frame and sets the cap, label and widgets from it, keeping
 * nothing between frames.
 */
#include "engine/input/KeyHint.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

REGISTER_CLASS(KeyHint);

namespace {

constexpr float FadedOpacity = 0.18f;

}  // namespace

void KeyHint::Describe(Schema<KeyHint>& schema) {
    schema.Field("action", &KeyHint::action)
        .Field("cap", &KeyHint::cap)
        .Field("label", &KeyHint::label)
        .Field("fades", &KeyHint::fades);
}

void KeyHint::OnFrame() {
    const std::string hint = Input::HintOf(action);
    cap->SetShown(!hint.empty());
    label->SetText(hint);
    // An empty hint restores full opacity.
    for (const Ref<Widget>& widget : fades) widget->SetOpacity(hint.empty() ? 1 : FadedOpacity);
}
