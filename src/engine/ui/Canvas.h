#pragma once

#include "engine/ui/Widget.h"

// The root of a tree of widgets, as large as the window. A canvas inside another is laid out and ordered on its own.
class Canvas : public Widget {
public:
    static void Describe(Schema<Canvas>& schema);

    // Higher lies on top.
    int Order() const { return order; }

    void LayOut();
    void Draw(Painter& painter);
    // Lays out a hidden widget of the canvas, whose parent is shown, and paints it as it would be shown.
    void Rehearse(Widget& hidden, Painter& painter);
    // The topmost solid widget at a point.
    Ref<Widget> WidgetAt(Vec2 point);
    // Lays the canvas out, and lists the widgets that take part.
    List<Widget*> ShownWidgets();

private:
    static void DrawTree(Widget& widget, Painter& painter);
    static Widget* SearchTree(Widget& widget, Vec2 point);

    void OnShow() override;
    void OnHide() override;

    int order = 0;
};
