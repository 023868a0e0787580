#pragma once

#include "engine/ui/Control.h"

// A value from 0 to 1 that fills an image. A solid one can be dragged; the theme's <bar> only shows progress.
class Slider : public Control {
public:
    static void Describe(Schema<Slider>& schema);

    Slider() { pressedScale = 1; }

    float Value() const { return value; }
    // Clamps, and fires onChange on a change.
    void SetValue(float newValue);

    Event onChange;

private:
    void OnCreate() override { ShowValue(); }
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool KeepsDrag() const override { return true; }
    void ShowValue();

    float value = 0;
    Ref<Image> bar;
};
