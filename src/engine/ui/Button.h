#pragma once

#include "engine/ui/Control.h"

// A control that is tapped or held.
class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    // Acts as a tap does, if the button is interactable.
    void Click();

    Event onClick;
    Event onPress;
    Event onRelease;  // however the press ends; before onClick

protected:
    void OnPress(Vec2) override { onPress.Fire(); }
    void OnRelease(bool isTap) override;
};
