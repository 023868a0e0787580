#pragma once

#include "engine/scene/Component.h"

// Marks a muzzle or an aiming point of the weapon or skill above it.
class Spot : public Component {
public:
    // The marked nodes on and below `root`, in authored order.
    static List<Ref<Node>> Collect(const Node& root);
};
