#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Solid;

// How a push is applied: over the next step or all at once, and whether the mass counts.
enum class PushMode { Force, Acceleration, Impulse, Speed };

// The axes along and about which a body is held.
enum class Freeze : unsigned {
    None = 0,
    MoveX = 1,
    MoveY = 2,
    MoveZ = 4,
    TurnX = 8,
    TurnY = 16,
    TurnZ = 32,
    Tilt = TurnX | TurnZ,
    Upright = MoveY | Tilt,
    All = 63,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
    return Freeze(unsigned(a) | unsigned(b));
}
// Names that add up, such as "move-x tilt".
void Read(const Data& data, Freeze& axes);

// Makes its node a moving thing. A dynamic body is moved by pushes, gravity and what it hits; a kinematic one only by
// code. Its shape is the first Collider on the same node. Everything may be set at any time, also while it is hidden.
class Body : public Component {
public:
    static void Describe(Schema<Body>& schema);

    Body();
    ~Body() override;

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);  // turning kinematic drops the velocity and the queued pushes, as hiding does
    bool HasGravity() const { return gravity; }
    void SetGravity(bool hasGravity);
    bool Collides() const { return collides; }
    void SetCollides(bool isColliding);  // off: passes through everything, and no query finds it
    void SetFreeze(Freeze axes);
    float Mass() const { return mass; }
    void SetMass(float value);  // 0 is very light, never static

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    Vec3 Spin() const { return spin; }  // radians a second, about the world's axes
    void SetSpin(Vec3 value);

    // Pushes queue until the next step, and do nothing to a kinematic body.
    void Push(Vec3 force, PushMode mode = PushMode::Force);
    // Pushes away from the centre, fading linearly to nothing at the radius (0: no fading). The lift lowers the centre.
    void Blast(float force, Vec3 centre, float radius, float lift = 0.0f, PushMode mode = PushMode::Impulse);

    // Moves at once. A dynamic body that collides stops at what is in its way, and slides along it.
    void MoveTo(Vec3 position);

private:
    friend class Collider;
    friend class Solid;

    void OnCreate() override;
    void OnMoved() override;
    void OnShow() override;
    void OnHide() override;
    bool IsDynamic() const { return !kinematic && freeze != Freeze::All; }
    // Drops the velocity, the spin and the queued pushes.
    void Halt();

    bool kinematic = false;
    bool gravity = true;
    bool collides = true;
    // No body tunnels. A swept one, as every shot should be, also waits for one step at the point where it first
    // touches something, however slow it is, so that OnContact finds it there.
    bool swept = false;
    Freeze freeze = Freeze::None;
    float mass = 1.0f;
    float drag = 0.0f;  // the share of its speed that it loses in a second
    float spinDrag = 0.05f;
    float friction = 0.0f;
    float bounce = 0.0f;  // 1 rebounds from a wall at full speed

    Vec3 velocity{0.0f};
    Vec3 spin{0.0f};
    Vec3 queuedImpulse{0.0f};
    Vec3 queuedSpeed{0.0f};
    std::shared_ptr<Solid> solid;
};
