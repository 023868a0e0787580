#pragma once

#include "engine/ui/Button.h"

// An on-screen button that holds a button of assets/input.json down while it is touched.
class ActionButton : public Button {
public:
    static void Describe(Schema<ActionButton>& schema);

private:
    void OnPress(Vec2 point) override;
    void OnRelease(bool isTap) override;

    std::string action;
};
