#pragma once

#include "engine/scene/Component.h"

// The arrow at the player's feet that points at one enemy.
class TargetIndicator : public Component {
public:
    Ref<Node> tr_Player;
    Ref<Node> tr_Enemy;

private:
    void OnLateFrame() override;
};
