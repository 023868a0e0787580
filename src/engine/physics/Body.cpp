/*
 * Holds a body's settings and motion, and tells its Solid, the physics side of it, when something
 * there has to be brought up to date. Setters that change nothing return early, so they may be
 * called freely. Velocity, spin and pushes are accepted only while the body is dynamic, and Halt
 * clears them when it is hidden, changes between kinematic and dynamic, or is frozen whole.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Smoothing.h"

REGISTER_CLASS(Body);

namespace {

// A longer move is a jump, and is drawn as one.
constexpr float longestSmoothMove = 4;

}  // namespace

void Read(const Data& data, Freeze& axes) {
    // The list replaces the earlier axes and does not add to them.
    axes = Freeze::None;
    for (const Data& name : data.AsList())
        axes = axes | (name.AsText() == "all" ? Freeze::All : Freeze(ReadEnum(name, EnumDetail::Names<Freeze>)));
}

void Body::Describe(Schema<Body>& schema) {
    schema.Field("kinematic", &Body::kinematic)
        .Field("gravity", &Body::gravity)
        .Field("collides", &Body::collides)
        .Field("swept", &Body::swept)
        .Field("freeze", &Body::freeze)
        .Field("mass", &Body::mass)
        .Field("drag", &Body::drag)
        .Field("spinDrag", &Body::spinDrag)
        .Field("friction", &Body::friction)
        .Field("bounce", &Body::bounce);
}

Body::Body() : solid(std::make_shared<Solid>()) {}

Body::~Body() = default;

void Body::OnCreate() {
    WatchMoves();
}

void Body::OnMoved() {
    solid->MarkStale();
}

void Body::OnShow() {
    solid->body = this;
    solid->MarkStale();
}

void Body::OnHide() {
    Halt();
    solid->body = nullptr;
    solid->MarkGone();
}

void Body::SetKinematic(bool isKinematic) {
    if (std::exchange(kinematic, isKinematic) == isKinematic) return;
    Halt();
    solid->MarkStale();
}

void Body::SetGravity(bool hasGravity) {
    gravity = hasGravity;
}

void Body::SetCollides(bool isColliding) {
    if (std::exchange(collides, isColliding) == isColliding) return;
    // Colliding is settled in the colliders' shapes, so those on and below the node are remade.
    for (const Ref<Collider>& collider : node->GetAllInChildren<Collider>()) collider->Reshape();
}

void Body::SetFreeze(Freeze axes) {
    if (std::exchange(freeze, axes) == axes) return;
    // A wholly frozen body is no longer dynamic, and SetVelocity could not stop it afterwards.
    if (freeze == Freeze::All) Halt();
    solid->MarkStale();
}

void Body::SetMass(float value) {
    if (std::exchange(mass, value) != value) solid->MarkStale();
}

void Body::SetVelocity(Vec3 value) {
    if (IsDynamic()) velocity = value;
}

void Body::SetSpin(Vec3 value) {
    if (IsDynamic()) spin = value;
}

void Body::Push(Vec3 force, PushMode mode) {
    if (!IsDynamic()) return;
    // Force and acceleration are rates, so they are scaled by the step: 10 over a step of 0.02
    // queues 0.2. Impulse and speed are queued as given.
    const bool isOverStep = mode == PushMode::Force || mode == PushMode::Acceleration;
    const bool countsMass = mode == PushMode::Force || mode == PushMode::Impulse;
    (countsMass ? queuedImpulse : queuedSpeed) += isOverStep ? force * Time::Step() : force;
}

void Body::Blast(float force, Vec3 centre, float radius, float lift, PushMode mode) {
    const Shape shape = solid->collider ? solid->collider->WorldShape() : Shape{node->Position()};
    // Measured from the shape's surface, not its centre. With a radius of 10, a surface 4 away
    // gets 1 - 0.4 = 0.6 of the force; a centre inside the shape gives all of it, and beyond 10
    // there is none.
    const float share = radius > 0 ? Clamp01(1 - std::max(shape.DistanceTo(centre), 0.0f) / radius) : 1;
    // The lift is added before normalising, so it turns the push upwards without making it
    // stronger: 3 sideways with a lift of 4 gives the direction (0.6, 0.8).
    Push(Normalized(shape.centre - centre + Axis::Up * lift) * force * share, mode);
}

void Body::Halt() {
    velocity = spin = queuedImpulse = queuedSpeed = Vec3{};
}

void Body::MoveTo(Vec3 position) {
    Vec3 motion = position - node->Position();
    if (IsZero(motion)) return;
    // Only a shown dynamic body slides; a hidden or kinematic one goes straight to the position.
    if (IsDynamic() && solid->body) motion = solid->world->Slide(*solid, motion);
    // Tests what is left after sliding, so a long move cut short by a wall is still smoothed.
    if (Length(motion) > longestSmoothMove)
        node->SetPosition(node->Position() + motion);
    else
        Smoothing::Move(*node, node->Position() + motion);
}
