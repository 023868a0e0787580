#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/Shape.h"
#include "engine/scene/Layer.h"

class Body;
class Collider;
class Node;
class PhysicsWorld;

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Bullet's side of a collider, of a body, or of the two together. The components hold the truth: they mark the solid
// as stale when they change, and the world refreshes it before the next query or step. Private to this folder.
class Solid : public btRigidBody {
public:
    static Solid& Of(const btCollisionObject* object) { return *static_cast<Solid*>(object->getUserPointer()); }

    Solid();
    ~Solid() override;

    void MarkStale();
    // After the body or the collider has left it.
    void MarkGone();
    void Refresh();
    Node& GetNode() const;

    void BeginStep(float step, Vec3 gravity);
    Vec3 Motion() const { return FromBullet(getWorldTransform().getOrigin()) - shape.centre; }
    bool IsFast() const;
    void EndStep(Vec3 motion);

    Body* body = nullptr;          // while it is shown
    Collider* collider = nullptr;  // while it is shown and enabled
    PhysicsWorld* world = nullptr;

    // As of the last refresh.
    Shape shape;
    Layer layer;
    bool isDynamic = false;
    bool isTrigger = false;
    bool collides = false;
    bool hasBody = false;  // its own, or one above it

    uint64_t order = 0;  // rises with every entry into the world
    bool isStale = false;
    bool isWaiting = false;  // stays where it is in this step

private:
    void RefreshShape();
    void RefreshMass();

    std::unique_ptr<btCollisionShape> bulletShape;
};
