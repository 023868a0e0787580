#pragma once

#include <unordered_map>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

// Draws what moves in steps part of the way back to where the last step found it, so that motion is even at any
// frame rate and in slow motion. The rules only ever see the true positions.
class Smoothing : public System {
public:
    // Places a node as part of its motion in this step. A jump is a plain SetPosition instead.
    static void Move(Node& node, Vec3 position);

    void EndStep();
    void Run(Phase phase) override;

private:
    struct Mover {
        Ref<Node> node;
        Vec3 inThisStep{};
        Vec3 inLastStep{};
    };

    std::unordered_map<int, Mover> movers;  // by the node's id
};
