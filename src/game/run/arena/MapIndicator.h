#pragma once

#include "engine/scene/Component.h"

// An arrow at the player's feet that points to a room still to be won.
class MapIndicator : public Component {
public:
    Ref<Node> tr_Target;

private:
    void OnLateFrame() override;
};
