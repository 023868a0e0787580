#include "engine/ui/Button.h"

REGISTER_CLASS(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Control>()
        .Field("on-click", &Button::onClick)
        .Field("on-press", &Button::onPress)
        .Field("on-release", &Button::onRelease);
}

void Button::Click() {
    if (IsInteractable()) onClick.Fire();
}

void Button::OnRelease(bool isTap) {
    onRelease.Fire();
    if (isTap) Click();
}
