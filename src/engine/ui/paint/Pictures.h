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

// Makes one of the slow parts of the picture that Draw would make at that size (a drawing, a model of a photograph,
// or the photograph), and keeps it until Draw takes it. Answers false when no such part is left to make, so that work
// can be spread over frames.
bool MakePart(const std::string& name, int width, int height);

}  // namespace Pictures
