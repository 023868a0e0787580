#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Affine.h"
#include "engine/ui/LayoutRules.h"

class Painter;

// A box on a canvas, and the base of everything on a screen; a node has at most one. Later siblings lie on top. The
// node's own position, roll and scale move the widget after layout, which is what animations use. docs/screens.md has
// the attributes.
class Widget : public Component, public LayoutRules {
public:
    // Ties a widget to the state of the nearest button or toggle above it.
    enum class When { Always, On, Off, Enabled, Disabled };

    static void Describe(Schema<Widget>& schema);

    // Fades the widget with everything below it.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = Clamp01(value); }

    // A solid widget catches the touches on it, which otherwise go to whatever lies behind.
    bool IsSolid() const { return isSolid; }
    void SetSolid(bool value) { isSolid = value; }
    // Touches pass through an inert widget and everything below it.
    void SetInert(bool value) { isInert = value; }

    void SetSize(Vec2 size);
    // From the anchor; x runs right and y down.
    void SetOffset(Vec2 value) { offset = value; }
    // Moves the widget so that its middle lies on a point of the canvas.
    void CenterOn(Vec2 point);

    // Where the widget is on the canvas now. It lays the canvas out, so it is valid at any time while the node is
    // active.
    Rect Bounds();

protected:
    // The box from the last layout, before the node's own movement.
    const Rect& Box() const { return box; }
    Vec2 ToBoxSpace(Vec2 canvasPoint) const { return toCanvas.Inverse()(canvasPoint); }
    void LayOutCanvas();

    // The size that the widget's own content needs, padding aside.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    // A widget that scrolls on an axis gives its children all the room they want there, and answers how far they are
    // moved back.
    virtual bool Scrolls(int /*axis*/) const { return false; }
    virtual float SettleScroll(float /*hiddenLength*/) { return 0; }

    virtual bool CatchesTouch(Vec2 boxPoint) const { return isSolid && box.Contains(boxPoint); }

    // Runs before the children are painted. What it changes in the painter's look holds for them too.
    virtual void Paint(Painter&) {}
    virtual void PaintOver(Painter&) {}

    bool isSolid = false;
    bool clips = false;

private:
    friend class Layout;
    friend class Canvas;

    void SetExtents(const List<Extent>& extents);

    float opacity = 1;
    bool isInert = false;
    When when = When::Always;
    Alignment pivot = Alignment::Center;

    // From the last layout.
    std::vector<Widget*> children;
    Vec2 wanted{0};
    Rect box;
    Affine motion, toCanvas;
};
