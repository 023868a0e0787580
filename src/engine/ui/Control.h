#pragma once

#include "engine/ui/Image.h"

// A widget that answers to touch. It sinks while pressed, brightens under the mouse, and greys while not interactable,
// when it still catches touches but does nothing.
class Control : public Image {
public:
    static void Describe(Schema<Control>& schema);

    Control() { isSolid = true; }

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return isPressed; }
    virtual bool IsOn() const { return false; }
    // Played when the control is tapped; empty for a silent one.
    const SoundName& TapSound() const { return sound; }

protected:
    // Points are in the space of Box(). A press ends in exactly one release, which is a tap if it ends on the control.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnRelease(bool /*isTap*/) {}
    // Whether a drag stays with the control, rather than scrolling the view that it is in.
    virtual bool KeepsDrag() const { return false; }

    void OnHide() override { Release(false); }
    void Paint(Painter& painter) override;

    float pressedScale = 0.95f;

private:
    friend class Touches;

    void Press(Vec2 canvasPoint);
    void Drag(Vec2 canvasPoint) { OnDrag(ToBoxSpace(canvasPoint)); }
    void Release(bool isTap);

    SoundName sound;
    bool isInteractable = true;
    bool greysOut = true;
    bool isPressed = false;
    bool isHovered = false;
    float sinking = 0;
};
