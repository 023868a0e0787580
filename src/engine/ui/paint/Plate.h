#pragma once

#include <optional>

#include "base/Math.h"

// What lies behind a widget: a rectangle with cut or rounded corners, a gradient, a border and a glow.
struct Plate {
    static constexpr Color Clear{0, 0, 0, 0};

    Color background = Clear;
    std::optional<Color> gradient;  // the colour at the bottom, or at the right when `isSideways`
    bool isSideways = false;
    Vec4 corners{0};  // top left, top right, bottom right, bottom left
    bool isRound = false;
    float slant = 0;  // how far the top edge leans to the right of the bottom one
    Color border = Clear;
    float borderWidth = 1;
    Color glow = Clear;
    float glowSize = 10;
};

// The direction in which a bar, a gauge or a cooldown fills.
enum class FillSweep { Right, Left, Up, Down, Clockwise, Anticlockwise };

// How a picture meets a box of another shape.
enum class PictureFit { Contain, Cover, Stretch };
