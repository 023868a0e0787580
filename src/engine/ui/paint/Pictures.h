// Turns a picture's name into pixels; docs/screens.md lists the kinds of name. Only photographs need a display.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"
#include "engine/ui/Rect.h"
#include "engine/ui/paint/Plate.h"

namespace Pictures {

bool Exists(const std::string& name);

// The name of the picture with a round hole in its middle. The radius is a share of its height.
std::string WithHole(const std::string& name, float radius);

// Where the whole picture lies when it is fitted to a box.
Rect Place(const std::string& name, const Rect& box, PictureFit fit);

// At about this size: a drawing keeps its shape. Throws when there is no such picture.
Bitmap Draw(const std::string& name, int width, int height);

}  // namespace Pictures
