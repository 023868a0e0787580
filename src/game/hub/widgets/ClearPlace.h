// Where something that passes over the screens may stand: a hint of the tutorial, or a notice. It finds the place that
// covers least of what the screens show, and never one over a spot that must stay in view.
#pragma once

#include "base/List.h"
#include "engine/ui/Rect.h"

class Node;

namespace ClearPlace {

// What is shown somewhere on the canvases, and how much it matters to see it: words and controls count fully, small
// pictures nearly so, large pictures a little. Plates and backdrops do not count.
struct Content {
    Rect box;
    float weight = 1;
    bool isWhole = true;  // lost altogether when the box covers any of it, as words and controls are
};

// Everything shown now, but what lies at or below `except`.
List<Content> ShownContent(const Node& except);

// How much of the content the box hides, as an area, by weight.
float Covered(const Rect& box, const List<Content>& content);

// What standing there costs: what it hides, more for what must stay in view, and a little for each unit from `near`.
float Cost(const Rect& canvas, Vec2 size, Vec2 middle, Vec2 near, const List<Content>& content,
           const List<Rect>& keepClear);

// Of the middles given, the one at which a box of this size covers least, once it is moved onto the canvas, and else
// the one nearest to `near`. Covering one of `keepClear` costs more than covering anything else.
Vec2 LeastCovering(const Rect& canvas, Vec2 size, const List<Vec2>& middles, Vec2 near, const List<Content>& content,
                   const List<Rect>& keepClear);

// The place nearest to `middle` at which a box of this size lies wholly on the canvas.
Vec2 KeptInside(const Rect& canvas, Vec2 middle, Vec2 size);

}  // namespace ClearPlace
