#pragma once

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

class PhysicsWorld;

// What a cast met first.
struct Hit {
    Ref<Collider> collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

// Moves the bodies once a step and answers questions about the colliders. Gravity and the layers that pass through
// each other come from assets/physics.json.
//
// A query sees everything as it is now, triggers and the caller's own collider too, but no body whose collisions are
// off. Overlaps list the colliders in the order in which they were shown. Casts ignore what they start in, and take
// a direction of any length.
class Physics : public System {
public:
    static List<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers = LayerMask::All());
    static List<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers = LayerMask::All());
    static List<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfSize, LayerMask layers = LayerMask::All());

    static std::optional<Hit> CastRay(Vec3 from, Vec3 direction, float length, LayerMask layers = LayerMask::All());
    static std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());
    static std::optional<Hit> CastSphere(Vec3 from, float radius, Vec3 direction, float length,
                                         LayerMask layers = LayerMask::All());
    // Everything on the way, the nearest first.
    static List<Hit> CastAll(Vec3 from, float radius, Vec3 direction, float length,
                             LayerMask layers = LayerMask::All());

    // The solid colliders that have no body.
    static List<Ref<Collider>> Scenery();

    Physics();
    ~Physics() override;

    void Run(Phase phase) override;
    PhysicsWorld& World() { return *world; }

private:
    std::unique_ptr<PhysicsWorld> world;
};
