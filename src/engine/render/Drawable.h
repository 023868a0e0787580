#pragma once

#include "engine/scene/Component.h"

class DrawList;

// A component that shows in the world while it is active.
class Drawable : public Component {
public:
    // Adds everything that is active on `root` or below it.
    static void DrawAll(Node& root, DrawList& list);

    // Called only when there is something to draw on, so it must change nothing that the rules can see.
    virtual void Draw(DrawList& list) = 0;
};
