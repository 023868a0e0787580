#pragma once

#include "engine/ui/Control.h"

// An on-screen stick. Its knob follows the finger out to the rim, and feeds a stick of assets/input.json.
class TouchStick : public Control {
public:
    static void Describe(Schema<TouchStick>& schema);

    TouchStick() { pressedScale = 1; }

private:
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool isTap) override;
    bool KeepsDrag() const override { return true; }
    void Tilt(Vec2 tilt);

    std::string stick;
    std::string holds;  // a button that is down while the stick is touched
    float reach = 70;
    Ref<Widget> knob;
};
