#pragma once

#include "engine/ui/Image.h"

// A row, a column or a grid whose children slide behind its edges: by drag, with inertia, or by the wheel. A row
// scrolls sideways and the others up and down. Rows of a list are made directly below its node.
class ScrollView : public Image {
public:
    static void Describe(Schema<ScrollView>& schema);

    ScrollView();

    // From 0 at the start (the left or the top) to 1 at the end. Setting it clamps, and stops any gliding.
    float Position();
    void SetPosition(float position);
    // Scrolls as little as it takes to show a widget inside.
    void Reveal(Widget& widget);

    Event onDragStart;
    Event onDragEnd;

private:
    friend class Touches;

    int ScrollAxis() const { return flow == Flow::Row ? 0 : 1; }
    bool Scrolls(int axis) const override { return axis == ScrollAxis(); }
    float SettleScroll(float hiddenLength) override;
    void PaintOver(Painter& painter) override;
    void OnFrame() override;
    void OnHide() override;

    void BeginDrag();
    void DragBy(Vec2 movement);
    void EndDrag();
    void Wheel(float notches);
    void JumpTo(float distance);

    bool glides = true;
    Color barColor = Clear;

    float range = 0;
    float scrolled = 0;
    float speed = 0;
    float draggedThisFrame = 0;
    bool isDragged = false;
};
