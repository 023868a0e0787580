#pragma once

#include "engine/scene/Component.h"

// A pickup with a body. It pops upwards when it appears, and can then fly to the player.
class DropLoot : public Component {
public:
    static void Describe(Schema<DropLoot>& schema);

    // Flies to `target`, or to the player when there is none.
    void StartFollowing();

    int indexItem = 0;
    int qtyItem = 1;

private:
    void OnStart() override;
    void OnStep() override;

    Ref<Node> target;
    float minSpeed = 6, maxSpeed = 8;  // how many steps it trails behind its target
    Vec3 velocity{};
    bool isFollowing = false;
};
