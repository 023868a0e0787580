#pragma once

#include "engine/ui/Control.h"

class Toggle;

// Keeps at most one of its toggles on. It goes on any node, beside a widget or without one.
class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    // Their handlers run.
    void SwitchAllOff() { SwitchOffExcept(nullptr); }
    // The toggle that is on, if any.
    Ref<Toggle> Current() const;

private:
    friend class Toggle;

    void SwitchOffExcept(const Toggle* kept);

    List<Ref<Toggle>> members;
    bool allowsNone = false;  // whether a tap switches off the toggle that is on; code always can
};

// A control that is on or off: a switch, a tab, or the selected row of a list.
class Toggle : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const override { return isOn; }
    // Fires onChange at once and only on a change, also when hidden or not interactable. In a group the old one's off
    // comes before the new one's on.
    void SetOn(bool value);
    void SetGroup(Ref<ToggleGroup> value);

    Event onChange;

private:
    void OnRelease(bool isTap) override;

    bool isOn = false;
    Ref<ToggleGroup> group;
};
