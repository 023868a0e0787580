/*
 * Translates between a body and collider in the scene and the Bullet rigid body that stands for
 * them. Refresh copies everything from the scene into Bullet, BeginStep hands over the velocities,
 * and EndStep writes the outcome back to the body and its node. In between, shape keeps the pose
 * from the last refresh, against which a turn is measured. The scene is the authority: each
 * dynamic solid is marked stale after its step and read anew.
 */
#include "engine/physics/Solid.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Smoothing.h"

namespace {

constexpr float lightestMass = 0.01f;
constexpr float smallestSize = 0.01f;

// 1 for each of three axes that is free, starting with the given one.
Vec3 FreeAxes(Freeze freeze, Freeze first) {
    // The division shifts the three flags down to the lowest bits, so they must be neighbours in
    // axis order. Only the second one set gives (1, 0, 1).
    const unsigned bits = unsigned(freeze) / unsigned(first);
    return Vec3(!(bits & 1), !(bits & 2), !(bits & 4));
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape) {
    if (shape.radius == 0.0f) return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.core, smallestSize)));
    if (shape.core.y == 0.0f) return std::make_unique<btSphereShape>(shape.radius);
    // Bullet's capsule height leaves out the caps, so a core of 0.5 gives 1.
    return std::make_unique<btCapsuleShape>(shape.radius, 2.0f * shape.core.y);
}

bool IsSameSize(const Shape& a, const Shape& b) {
    constexpr float tolerance = 0.0001f;  // a turning node's world scale jitters in its last digits
    return glm::distance(a.core, b.core) + std::abs(a.radius - b.radius) < tolerance;
}

}  // namespace

Solid::Solid() : btRigidBody(0.0f, nullptr, nullptr) {
    setUserPointer(this);
}

Solid::~Solid() {
    if (world) world->Forget(*this);
}

Node& Solid::GetNode() const {
    return collider ? *collider->node : *body->node;
}

void Solid::MarkStale() {
    if (!isStale && (body || collider)) Engine::Use<Physics>().World().Queue(*this);
}

void Solid::MarkGone() {
    if (world) world->Forget(*this);
    // A body whose collider is hidden is queued again and goes on moving without one; a solid with
    // neither stays out.
    MarkStale();
}

void Solid::Refresh() {
    const Ref<Body> owner = collider && !body ? collider->GetBody() : Ref<Body>(body);
    layer = GetNode().GetLayer();
    hasBody = bool(owner);
    isDynamic = body && body->IsDynamic();
    isTrigger = collider && collider->IsTrigger();
    collides = collider && (!owner || owner->collides);
    // The shape comes first, because the mass step asks it for the inertia.
    RefreshShape();
    RefreshMass();

    // Bullet multiplies the friction and the bounce of a pair, so scenery leaves both to the body.
    setFriction(body ? body->friction : 1.0f);
    setRestitution(body ? body->bounce : 1.0f);
    const int kind = isDynamic ? CF_DYNAMIC_OBJECT : body ? CF_KINEMATIC_OBJECT : CF_STATIC_OBJECT;
    // A trigger still takes part in pairs, so its contacts can be found, but Bullet does not push
    // anything apart for it.
    setCollisionFlags(kind | (collides && !isTrigger ? 0 : CF_NO_CONTACT_RESPONSE));
    forceActivationState(isDynamic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);

    const Quat turn = shape.rotation;
    setCenterOfMassTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(shape.centre)));
}

void Solid::RefreshShape() {
    // Without a collider a sphere stands in, since Bullet needs a shape to give the body inertia.
    // It blocks nothing, because collides is false.
    const Shape now = collider
                          ? collider->WorldShape()
                          : Shape{.centre = GetNode().Position(), .rotation = GetNode().Rotation(), .radius = 0.5f};
    if (!bulletShape || !IsSameSize(now, shape)) {
        bulletShape = MakeBulletShape(now);
        setCollisionShape(bulletShape.get());
        if (isInWorld()) world->DropPairsOf(*this);
    }
    shape = now;
}

void Solid::RefreshMass() {
    // Bullet treats a mass of 0 as immovable; the lower limit keeps a dynamic body from becoming
    // that by accident.
    const float mass = isDynamic ? std::max(body->mass, lightestMass) : 0.0f;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (isDynamic) {
        bulletShape->calculateLocalInertia(mass, inertia);
        setLinearFactor(ToBullet(FreeAxes(body->freeze, Freeze::MoveX)));
        setAngularFactor(ToBullet(FreeAxes(body->freeze, Freeze::TurnX)));
    } else {
        setLinearVelocity(inertia);
        setAngularVelocity(inertia);
    }
    setMassProps(mass, inertia);
}

void Solid::BeginStep(float step, Vec3 gravity) {
    // A queued speed counts in full, while an impulse is divided by the mass: 10 on a mass of 5
    // adds 2.
    Vec3 velocity = body->velocity + body->queuedSpeed + body->queuedImpulse * getInvMass();
    if (body->gravity) velocity += gravity * step;
    body->queuedSpeed = body->queuedImpulse = Vec3(0.0f);
    // The limit at 0 lets a strong drag stop the body but not reverse it.
    setLinearVelocity(ToBullet(velocity * std::max(0.0f, 1.0f - body->drag * step)) * getLinearFactor());
    setAngularVelocity(ToBullet(body->spin * std::max(0.0f, 1.0f - body->spinDrag * step)) * getAngularFactor());
    isWaiting = false;
}

bool Solid::IsFast() const {
    // A body that travels further than its inner radius in one step could pass a thin wall between
    // two checks.
    return body->swept || glm::length(Motion()) > shape.InnerRadius();
}

void Solid::EndStep(Vec3 motion) {
    body->velocity = FromBullet(getLinearVelocity());
    body->spin = FromBullet(getAngularVelocity());
    Node& node = GetNode();
    if (body->spin != Vec3(0.0f)) {
        // It turns about the collider's centre, which need not be the node's origin.
        const btQuaternion turned = getWorldTransform().getRotation();
        const Quat rotation(turned.w(), turned.x(), turned.y(), turned.z());
        const Vec3 arm = node.Position() - shape.centre;
        // Carries the node's origin around the centre: with the origin at -1 on X, a half turn
        // about Y moves it by 2.
        motion += (rotation * glm::conjugate(shape.rotation) * arm - arm) * FromBullet(getLinearFactor());
        node.SetRotation(rotation);
    }
    if (motion != Vec3(0.0f)) Smoothing::Move(node, node.Position() + motion);
    // Needed even without motion, so that the next refresh puts Bullet's transform back to where
    // the node really is.
    MarkStale();
}
