/*
 * Turns touches on a widget into presses and releases of the key named by action, queued in Input
 * before Button does its own handling.
 */
#include "engine/input/ActionButton.h"

#include "engine/input/Input.h"

REGISTER_CLASS(ActionButton);

void ActionButton::Describe(Schema<ActionButton>& schema) {
    schema.Extends<Button>().Field("action", &ActionButton::action);
}

void ActionButton::OnPress(Vec2 point) {
    Engine::Use<Input>().SetKey(action, true);
    Button::OnPress(point);
}

void ActionButton::OnRelease(bool isTap) {
    Engine::Use<Input>().SetKey(action, false);
    Button::OnRelease(isTap);
}
