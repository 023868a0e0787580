#pragma once

#include <optional>

#include "engine/ui/Rect.h"

class Data;

// A width or a height. Data writes "120", "auto" (what the content needs), "50%" (of the parent) or "fill" (the room
// that is left; "fill2" takes two shares of it).
struct Extent {
    enum class Kind { Auto, Fixed, Percent, Fill };

    Kind kind = Kind::Auto;
    float value = 0;
};

// One of the nine points of a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the top left to (1, 1).
inline Vec2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

// Where a widget wants to be, and how it arranges its children.
struct LayoutRules {
    enum class Flow { Free, Row, Column, Grid };

    const Extent& ExtentOn(int axis) const { return axis == 0 ? width : height; }

    Extent width, height;
    std::optional<Alignment> anchorPoint;  // the parent's `align` when there is none
    Vec2 offset{0};
    Insets margin;
    bool isFloating = false;  // placed on the parent's whole box, outside its flow and its measure

    Flow flow = Flow::Free;
    Alignment align = Alignment::Center;
    Insets padding;
    float gap = 0;
    int columns = 0;  // of a grid; 0 for as many as fit
};

void Read(const Data& data, Extent& extent);
// "all", "horizontal vertical" or "left top right bottom".
void Read(const Data& data, Insets& insets);
