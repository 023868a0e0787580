/*
 * Keeps the solids that Bullet simulates in line with the scene, and carries the results of each
 * step back to it. Changed solids wait in a stale list, which is worked off before a step or a
 * search. A step lets Bullet solve velocities and contacts, works out how far each dynamic body
 * may travel, moves the nodes, and then tells the components about new contacts. Touches are
 * remembered as pairs of entry numbers, so that this step's pairs can be compared with the last
 * one's.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace {

// A stopped body is left this deep in what it met, so that the next step's solver sees the contact.
constexpr float touchDepth = 0.01f;
constexpr float touchGap = 0.005f;
// The share of an overlap that one step undoes.
constexpr float overlapRecovery = 0.6f;
constexpr int maxSlides = 3;

// Two solids meet when something can move one of them, or when a body enters a trigger.
bool CanMeet(const Solid& a, const Solid& b) {
    if (!a.collides || !b.collides || &a == &b) return false;
    if (!a.isTrigger && !b.isTrigger) return a.isDynamic || b.isDynamic;
    // With a trigger involved, one side must belong to a body, and both must not belong to the
    // same one. A body therefore does not set off a trigger that it carries itself.
    return (a.hasBody || b.hasBody) && a.collider->GetBody() != b.collider->GetBody();
}

class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    // This replaces Bullet's own test, which refuses pairs of inactive objects and so would miss a
    // kinematic body that enters a trigger in the scenery.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return CanMeet(Solid::Of(a), Solid::Of(b));
    }
};

class Dynamics : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Kinematic bodies are placed, often far; taking that for a velocity would fling whatever they touch.
    void saveKinematicState(btScalar) override {}
};

// Gathers what the broad phase finds in a box or along a line.
struct Gatherer : btBroadphaseRayCallback {
    explicit Gatherer(LayerMask layers) : layers(layers) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if ((proxy->m_collisionFilterGroup & layers.bits) == 0) return true;
        Solid& solid = Solid::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (solid.collides) found.push_back(&solid);
        return true;
    }

    LayerMask layers;
    std::vector<Solid*> found;
};

struct OverlapTest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can also report points that are still a small gap apart; only a distance of 0 or
        // less is an overlap.
        overlaps = overlaps || point.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

void Tell(Ref<Collider> collider, const Contact& contact) {
    // The body is looked up before anything is sent, so that what a receiver does cannot change
    // who else is told. The check below keeps a shared node from hearing twice.
    const Ref<Body> body = collider->GetBody();
    collider->node->SendContact(contact);
    if (body && body->node != collider->node) body->node->SendContact(contact);
}

}  // namespace

// The order of these members matters: each one is built from those above it, and they are
// destroyed in reverse, the dynamics world first.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver solver;
    Dynamics dynamics{&dispatcher, &broadPhase, &solver, &configuration};
};

// Holds colliders rather than solids, because delivery comes after the nodes have moved and asks
// the colliders themselves whether they are still active.
struct PhysicsWorld::NewContact {
    Pair pair;
    Ref<Collider> a;
    Ref<Collider> b;
    Vec3 point;
};

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()) {
    static const Data settings = Assets::ReadJson("physics.json");
    Read(settings["gravity"], gravity);
    for (const auto& [name, others] : settings["passesThrough"].Members()) {
        const Layer layer(name);
        for (const Layer other : Read<List<Layer>>(others)) {
            // Passing through is mutual: naming B under A is enough to enter it for both layers.
            layersPassed[layer.Index()] = layersPassed[layer.Index()] | other;
            layersPassed[other.Index()] = layersPassed[other.Index()] | layer;
        }
    }
    bullet->dynamics.setGravity({0, 0, 0});  // each body adds its own
    // Bullet then leaves the bounds of sleeping objects alone, so RefreshStale must update those
    // of scenery and kinematic bodies that moved.
    bullet->dynamics.setForceUpdateAllAabbs(false);
    bullet->broadPhase.setVelocityPrediction(1);  // roomy bounds, so that a walker is seldom filed anew
    btContactSolverInfo& solving = bullet->dynamics.getSolverInfo();
    solving.m_erp2 = overlapRecovery;
    solving.m_splitImpulsePenetrationThreshold = 0;  // undoing an overlap never adds speed
}

// The world does not own its solids. Forget takes each one off both lists and clears its pointer
// to the world, so a solid that lives longer does not call back into a destroyed one.
PhysicsWorld::~PhysicsWorld() {
    while (!solids.empty()) Forget(*solids.back());
    while (!stale.empty()) Forget(*stale.back());
}

// The world is set here, before the solid has entered it, so that a solid destroyed while it waits
// can still take itself off the stale list. MarkStale checks the flag first, which keeps
// duplicates out.
void PhysicsWorld::Queue(Solid& solid) {
    solid.world = this;
    solid.isStale = true;
    stale.push_back(&solid);
}

void PhysicsWorld::Forget(Solid& solid) {
    Leave(solid);
    if (std::exchange(solid.isStale, false)) std::erase(stale, &solid);
    solid.world = nullptr;
}

void PhysicsWorld::Leave(Solid& solid) {
    if (!solid.isInWorld()) return;
    bullet->dynamics.removeRigidBody(&solid);
    std::erase(solids, &solid);
}

// Bullet keeps a collision algorithm and contact points for each pair, made for the shapes of that
// moment. They must go when a solid gets another shape.
void PhysicsWorld::DropPairsOf(Solid& solid) {
    bullet->broadPhase.getOverlappingPairCache()->cleanProxyFromPairs(solid.getBroadphaseHandle(), &bullet->dispatcher);
}

LayerMask PhysicsWorld::LayersMetBy(const Solid& solid) const {
    return LayerMask::All().Without(layersPassed[solid.layer.Index()]);
}

void PhysicsWorld::RefreshStale() {
    for (Solid* solid : stale) {
        const Layer oldLayer = solid->layer;
        solid->isStale = false;
        solid->Refresh();
        // Bullet takes the layer masks only on entry, so a solid that changed its layer has to
        // leave and enter again.
        if (solid->layer != oldLayer) Leave(*solid);
        if (solid->isInWorld()) {
            bullet->dynamics.updateSingleAabb(solid);
        } else {
            bullet->dynamics.addRigidBody(solid, int(LayerMask(solid->layer).bits), int(LayersMetBy(*solid).bits));
            // Each entry gets a higher number, and none is used twice. A solid that left and came
            // back therefore counts as a new partner for contacts and sorts last in overlaps.
            solid->order = ++entries;
            solids.push_back(solid);
        }
    }
    stale.clear();
}

std::vector<Solid*> PhysicsWorld::Around(Vec3 centre, Vec3 halfSize, LayerMask layers) {
    RefreshStale();
    Gatherer gatherer(layers);
    bullet->broadPhase.aabbTest(ToBullet(centre - halfSize), ToBullet(centre + halfSize), gatherer);
    return std::move(gatherer.found);
}

std::vector<Solid*> PhysicsWorld::Along(Vec3 from, Vec3 to, float radius, LayerMask layers) {
    RefreshStale();
    Gatherer gatherer(layers);
    const Vec3 direction = Normalized(to - from);
    for (int axis = 0; axis < 3; ++axis) {
        // Bullet's ray test wants the inverse of the direction, with a huge number standing in
        // where an axis does not move and the division would fail.
        gatherer.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        gatherer.m_signs[axis] = direction[axis] < 0;
    }
    // Even a line without length keeps a little reach, so that what lies at its start can be
    // found.
    gatherer.m_lambda_max = std::max(Distance(from, to), touchGap);
    bullet->broadPhase.rayTest(ToBullet(from), ToBullet(to), gatherer, ToBullet(Vec3(-radius)), ToBullet(Vec3(radius)));
    return std::move(gatherer.found);
}

std::vector<PhysicsWorld::Met> PhysicsWorld::Sweep(Vec3 from, float radius, Vec3 direction, float length,
                                                   LayerMask layers) {
    direction = Normalized(direction);
    std::vector<Met> met;
    for (Solid* solid : Along(from, from + direction * length, radius, layers))
        if (const auto touch = solid->shape.Sweep(from, direction, length, radius)) met.push_back({solid, *touch});
    // Equal distances are settled by entry order, which keeps the result the same from run to run
    // of the search.
    std::ranges::sort(met, {}, [](const Met& one) { return std::pair(one.touch.distance, one.solid->order); });
    return met;
}

// The box is aligned to the world: only its origin is set, and its rotation stays identity. The
// solid must be fresh, which Around sees to when it gathers the candidates.
bool PhysicsWorld::OverlapsBox(Solid& solid, Vec3 centre, Vec3 halfSize) {
    btBoxShape shape(ToBullet(halfSize));
    btCollisionObject box;
    box.setCollisionShape(&shape);
    box.getWorldTransform().setOrigin(ToBullet(centre));
    OverlapTest test;
    bullet->dynamics.contactPairTest(&box, &solid, test);
    return test.overlaps;
}

Vec3 PhysicsWorld::Slide(Solid& mover, Vec3 motion) {
    RefreshStale();
    if (!mover.collides || mover.isTrigger) return motion;
    const auto isBlocking = [](const Met& met) { return !met.solid->isDynamic && !met.solid->isTrigger; };
    const Vec3 axes = motion.y == 0 ? Vec3(1, 0, 1) : Vec3(1);  // a level move never climbs
    Vec3 done{};
    for (int slide = 0; slide < maxSlides && !IsZero(motion); ++slide) {
        const std::vector<Met> met =
            Sweep(mover.shape.centre + done, mover.shape.InnerRadius(), motion, Length(motion), LayersMetBy(mover));
        const auto block = std::ranges::find_if(met, isBlocking);
        if (block == met.end()) return done + motion;
        const Vec3 free = Normalized(motion) * block->touch.distance;
        const Vec3 normal = Normalized(block->touch.normal * axes);
        done += free;
        motion -= free;
        // Takes out the part that points into the surface: a remainder of (1, 0, 1) against a wall
        // with normal (-1, 0, 0) becomes (0, 0, 1). The next round sweeps this from the place
        // reached so far.
        motion -= normal * glm::dot(motion, normal);
    }
    // Whatever is left after the last slide is given up, so a move into a tight corner ends there.
    return done;
}

void PhysicsWorld::Step(float step) {
    RefreshStale();
    std::vector<std::pair<Solid*, Vec3>> motions;
    for (Solid* solid : solids) {
        if (!solid->isDynamic) continue;
        solid->BeginStep(step, gravity);
        motions.emplace_back(solid, Vec3{});
    }
    // With no substeps allowed, Bullet advances by exactly this step.
    bullet->dynamics.stepSimulation(step, 0);

    // This must come before the motions are worked out, because it decides which bodies wait.
    FindSolvedContacts();
    // All motions are settled before any node moves. EndStep marks solids stale, and a later sweep
    // would refresh them and so meet some bodies at their new places and others at their old ones.
    for (auto& [solid, motion] : motions) motion = solid->IsFast() ? StopAtFirstTouch(*solid) : solid->Motion();
    for (const auto& [solid, motion] : motions) solid->EndStep(motion);
    DeliverContacts();
}

// These are the contacts as the step found them, before anything moved.
void PhysicsWorld::FindSolvedContacts() {
    for (int index = 0; index < bullet->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *bullet->dispatcher.getManifoldByIndexInternal(index);
        Solid &a = Solid::Of(manifold.getBody0()), &b = Solid::Of(manifold.getBody1());
        if (manifold.getNumContacts() == 0 || !CanMeet(a, b)) continue;
        for (int pointIndex = 0; pointIndex < manifold.getNumContacts(); ++pointIndex) {
            const btManifoldPoint& point = manifold.getContactPoint(pointIndex);
            if (point.getDistance() > touchGap) continue;
            const bool isNew = NoteTouch(a, b, FromBullet(point.getPositionWorldOnB()));
            // StopAtFirstTouch holds a waiting body in place for this step, so that a fast one
            // does not travel on from a contact that has only just begun. BeginStep clears the
            // flag.
            if (isNew && !a.isTrigger && !b.isTrigger) a.isWaiting = b.isWaiting = true;
            break;
        }
    }
}

Vec3 PhysicsWorld::StopAtFirstTouch(Solid& mover) {
    if (mover.isWaiting) return {};
    const Vec3 motion = mover.Motion();
    if (!mover.collides || IsZero(motion)) return motion;
    // The swept sphere is the one that fits inside the shape. Hits come nearest first, so triggers
    // on the way are noted, while those behind the first blocking solid are not.
    for (const auto& [solid, touch] :
         Sweep(mover.shape.centre, mover.shape.InnerRadius(), motion, Length(motion), LayersMetBy(mover))) {
        // What it already touches is the solver's business.
        if (touch.distance == 0 || !CanMeet(mover, *solid)) continue;
        NoteTouch(mover, *solid, touch.point);
        if (mover.isTrigger || solid->isTrigger) continue;
        // A motion of 2 along X that meets a wall at 0.5 is cut to 0.51. The linear factor keeps
        // the extra depth off frozen axes.
        return Normalized(motion) * touch.distance - touch.normal * touchDepth * FromBullet(mover.getLinearFactor());
    }
    return motion;
}

bool PhysicsWorld::NoteTouch(Solid& a, Solid& b, Vec3 point) {
    // The lower entry number goes first, so that a pair is the same whichever side reports it.
    if (a.order > b.order) return NoteTouch(b, a, point);
    const Pair pair(a.order, b.order);
    touching.push_back(pair);
    // The answer is whether the pair was apart in the last step. A second report in this step also
    // gives true, but adds no second contact, and the first point stands.
    if (std::ranges::binary_search(wasTouching, pair)) return false;
    if (std::ranges::count(newContacts, pair, &NewContact::pair) == 0)
        newContacts.push_back({pair, a.collider, b.collider, point});
    return true;
}

void PhysicsWorld::DeliverContacts() {
    // The binary search in NoteTouch needs this order. A pair that is missing this time drops out,
    // so touching again later is a new contact.
    std::ranges::sort(touching);
    wasTouching = std::exchange(touching, {});

    for (const auto& [pair, a, b, point] : std::exchange(newContacts, {})) {
        // Both hear of a contact, but something that an earlier one removed takes no further part.
        if (!a->IsActive() || !b->IsActive()) continue;
        const bool isTrigger = a->IsTrigger() || b->IsTrigger();
        Tell(a, {b, point, isTrigger});
        Tell(b, {a, point, isTrigger});
    }
}
