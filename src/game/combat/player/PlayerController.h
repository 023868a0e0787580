#pragma once

#include "engine/scene/Component.h"

class Body;

// Walks and turns the player's body.
class PlayerController : public Component {
public:
    void Move(Vec3 newVelocity) { velocity = newVelocity; }
    // Faces the point, taken at the body's own height.
    void LookAt(Vec3 point);

    Vec3 velocity{};

private:
    void OnCreate() override;
    void OnStep() override;
    Vec3 IntoDoorway(Vec3 motion) const;

    Ref<Body> body;
};
