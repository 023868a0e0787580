/*
 * Runs the physics step and answers overlap and cast queries from the one PhysicsWorld that the
 * system owns. Each overlap first asks the world for solids whose bounds are near, then keeps
 * those that pass an exact test. The single casts all end in CastAll and take its first hit. In a
 * step the world moves before Smoothing closes its books, because ending the bodies' steps is what
 * records their motion there.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Smoothing.h"

namespace {

// Nothing in a scene lies this far from its origin: it bounds every cast, and the search for all the scenery.
constexpr float worldReach = 10000.0f;

PhysicsWorld& TheWorld() {
    return Engine::Use<Physics>().World();
}

// The candidates always have a collider, since the world's searches return only solids that
// collide. Sorting by entry order makes the result independent of how the broad phase stores them.
template <class Test>
List<Ref<Collider>> CollidersOf(std::vector<Solid*> solids, Test isWanted) {
    std::erase_if(solids, [&](Solid* solid) { return !isWanted(*solid); });
    std::ranges::sort(solids, {}, &Solid::order);
    List<Ref<Collider>> colliders;
    for (const Solid* solid : solids) colliders.emplace_back(solid->collider);
    return colliders;
}

}  // namespace

Physics::Physics() : world(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

void Physics::Run(Phase phase) {
    if (phase != Phase::Physics) return;
    world->Step(Time::Step());
    Engine::Use<Smoothing>().EndStep();
}

List<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
    return CollidersOf(TheWorld().Around(centre, Vec3(radius), layers),
                       [&](Solid& solid) { return solid.shape.DistanceTo(centre) <= radius; });
}

List<Ref<Collider>> Physics::OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers) {
    return CollidersOf(TheWorld().Along(from, to, radius, layers), [&](Solid& solid) {
        // The sweep reports nothing for a sphere that starts inside and heads outwards, so the
        // start needs a distance test of its own.
        return solid.shape.DistanceTo(from) <= radius ||
               solid.shape.Sweep(from, Normalized(to - from), glm::distance(from, to), radius);
    });
}

List<Ref<Collider>> Physics::OverlapBox(Vec3 centre, Vec3 halfSize, LayerMask layers) {
    PhysicsWorld& world = TheWorld();
    return CollidersOf(world.Around(centre, halfSize, layers),
                       [&](Solid& solid) { return world.OverlapsBox(solid, centre, halfSize); });
}

List<Ref<Collider>> Physics::Scenery() {
    return CollidersOf(TheWorld().Around(Vec3(0.0f), Vec3(worldReach), LayerMask::All()),
                       [](Solid& solid) { return !solid.hasBody && !solid.isTrigger; });
}

std::optional<Hit> Physics::CastRay(Vec3 from, Vec3 direction, float length, LayerMask layers) {
    return CastSphere(from, 0.0f, direction, length, layers);
}

std::optional<Hit> Physics::CastLine(Vec3 from, Vec3 to, LayerMask layers) {
    return CastRay(from, to - from, glm::distance(from, to), layers);
}

std::optional<Hit> Physics::CastSphere(Vec3 from, float radius, Vec3 direction, float length, LayerMask layers) {
    const List<Hit> hits = CastAll(from, radius, direction, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

List<Hit> Physics::CastAll(Vec3 from, float radius, Vec3 direction, float length, LayerMask layers) {
    List<Hit> hits;
    // A distance of 0 means that the cast began in contact, so that hit is dropped. The world
    // normalises the direction, which is why CastLine can pass a plain difference.
    for (const auto& [solid, touch] : TheWorld().Sweep(from, radius, direction, std::min(length, worldReach), layers))
        if (touch.distance > 0.0f) hits.push_back({solid->collider, touch.point, touch.normal, touch.distance});
    return hits;
}
