#pragma once

#include <vector>

#include "engine/ui/Rect.h"

class Control;
class Node;
class Widget;

// Gives every shown widget of a canvas its box. Widths come first, since a text's height follows from its width; on
// each axis what the widgets want is gathered from the leaves up, and the room is handed out from the root down.
class Layout {
public:
    // A hidden node below the root can be laid out as if it were shown.
    static void Run(Widget& root, Vec2 size, const Node* alsoShown = nullptr);

private:
    // A stretch of one axis.
    struct Span {
        float start, length;
    };

    explicit Layout(int axis) : axis(axis) {}

    static void Gather(Widget& parent, const Node& node, const Control* control, const Node* alsoShown);
    static void Move(Widget& widget);
    static std::vector<Widget*> InFlow(const Widget& parent);
    static int GridColumns(const Widget& grid);

    bool FlowsAlong(const Widget& parent) const;
    float LargestWanted(const std::vector<Widget*>& widgets) const;
    float ChildrenLength(const Widget& parent) const;
    void Measure(Widget& widget) const;

    void Arrange(Widget& parent) const;
    void ArrangeLine(Widget& parent, Span inside) const;
    void ArrangeGrid(Widget& parent, Span inside) const;
    std::vector<float> ShareLine(const Widget& parent, const std::vector<Widget*>& line, float length) const;
    float ContentStart(Widget& parent, Span inside, float used) const;
    float LengthWithin(const Widget& child, float room) const;
    void Place(Widget& child, const Widget& parent, Span room) const;
    void Put(Widget& child, Span span) const;

    int axis;
};
