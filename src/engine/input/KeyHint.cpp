#include "engine/input/KeyHint.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

REGISTER_CLASS(KeyHint);

void KeyHint::Describe(Schema<KeyHint>& schema) {
    schema.Field("action", &KeyHint::action).Field("cap", &KeyHint::cap).Field("label", &KeyHint::label);
}

void KeyHint::OnFrame() {
    const std::string hint = Input::HintOf(action);
    cap->SetShown(!hint.empty());
    label->SetText(hint);
}
