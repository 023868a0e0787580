#pragma once

#include "engine/scene/Component.h"

class Widget;

// Moves a box of passing messages, each time the first of a batch comes, to where it covers least of the screens below
// it: its own place when that is free, and else the free place nearest to it. It moves only up or down.
class ClearSpot : public Component {
public:
    static void Describe(Schema<ClearSpot>& schema);

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Place();

    Ref<Node> held;     // what holds the messages
    Vec2 footprint{0};  // the room that a batch of them takes, from the box's top
    Vec2 home{0};       // the box's own offset
    bool wasHolding = false;
};
