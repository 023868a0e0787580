// The least that a step with a hundred fighters can cost: the libraries alone, with none of the engine around them.
#include <DetourCrowd.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "apps/dev/Registry.h"
#include "base/Random.h"
#include "engine/navigation/NavMesh.h"

namespace {

constexpr int fighterCount = 100;
constexpr int stepCount = 1000;
// With 1000 steps this makes ten goals, each followed for 100 steps or two simulated seconds.
constexpr int stepsPerGoal = 100;
constexpr float stepSeconds = 0.02f;
constexpr float halfWidth = 30;
constexpr float speed = 8;

// A grid of ten by ten, five apart and centred on the origin: index 0 starts at (-22.5, 0, -22.5)
// and index 99 at (22.5, 0, 22.5), inside the floor's half width of 30.
Vec3 StartOf(int index) {
    const int column = index % 10, row = index / 10;
    return Vec3(column - 4.5f, 0, row - 4.5f) * 5.0f;
}

// Dynamic capsules that stand on a floor and run at a goal.
class BareBodies {
public:
    BareBodies() {
        // The slab has a half height of 1, so lowering its centre to -1 puts its top at height 0.
        floor.getWorldTransform().setOrigin({0, -1, 0});
        world.addRigidBody(&floor);
        for (int index = 0; index < fighterCount; ++index) {
            // The world keeps pointers to the bodies, and a deque does not move its elements when
            // one is added at the end. No inertia is passed, so Bullet leaves it at zero and the
            // capsules cannot tip over.
            btRigidBody& body = bodies.emplace_back(1, nullptr, &capsule);
            // The capsule's 1.5 is the height between its two round ends of radius 1, so it is 3.5
            // tall and its middle is 1.75 above the floor.
            body.getWorldTransform().setOrigin({StartOf(index).x, 1.75f, StartOf(index).z});
            // Bullet would otherwise put resting bodies to sleep and leave them out of the cost.
            body.setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(&body);
        }
    }

    void Step(Vec3 goal) {
        for (btRigidBody& body : bodies) {
            const btVector3& at = body.getWorldTransform().getOrigin();
            const Vec3 run = Normalized(goal - Vec3(at.x(), 0, at.z())) * speed;
            // Only the level speed is set; the vertical part is kept so that gravity still acts.
            body.setLinearVelocity({run.x, body.getLinearVelocity().y(), run.z});
        }
        // With zero substeps Bullet takes exactly one step of the given length.
        world.stepSimulation(stepSeconds, 0);
    }

private:
    btBoxShape slab{{halfWidth, 1, halfWidth}};
    btCapsuleShape capsule{1, 1.5f};
    btRigidBody floor{0, nullptr, &slab};
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last and so destroyed first, while the bodies, shapes and solver that it points to
    // still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadPhase, &solver, &configuration};
};

// A crowd with Detour's own settings that walks to a goal.
class BareCrowd {
public:
    BareCrowd() {
        // The same slab as the Bullet floor. The agents below also have the capsule's radius of 1
        // and height of 3.5.
        mesh.Bake({{.shape = {.centre = {0, -1, 0}, .core = {halfWidth, 1, halfWidth}}}});
        crowd.init(fighterCount, 1, &mesh.Detour());
        const dtCrowdAgentParams params{.radius = 1,
                                        .height = 3.5f,
                                        .maxAcceleration = 60,
                                        .maxSpeed = speed,
                                        .collisionQueryRange = 5,
                                        .pathOptimizationRange = 20,
                                        .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE};
        for (int index = 0; index < fighterCount; ++index) {
            const Vec3 start = StartOf(index);
            crowd.addAgent(&start.x, &params);
        }
    }

    void Aim(Vec3 goal) {
        dtPolyRef polygon = 0;
        // Detour wants the polygon as well as the point, and one search serves all the agents.
        crowd.getNavMeshQuery()->findNearestPoly(&goal.x, crowd.getQueryExtents(), crowd.getFilter(0), &polygon,
                                                 nullptr);
        // A fresh crowd hands out agent indices from 0 upwards, so the loop's index names the
        // agent.
        for (int index = 0; index < fighterCount; ++index) crowd.requestMoveTarget(index, polygon, &goal.x);
    }
    void Step() { crowd.update(stepSeconds, nullptr); }

private:
    // Declared before the crowd, which keeps a pointer to the baked mesh.
    NavMesh mesh{NavMesh::AgentSize()};
    dtCrowd crowd;
};

const Benchmark floorStep("floor", "Bare Bullet with 100 capsules and a bare Detour crowd of 100.", [] {
    BareBodies bodies;
    BareCrowd crowd;
    RandomStream random;
    Vec3 goal{};
    List<double> samples;
    for (int step = 0; step < stepCount; ++step) {
        // Step 0 sets the first goal, so nobody ever runs without one. Aiming stays outside the
        // timed part, and each sample is one Bullet step plus one crowd step.
        if (step % stepsPerGoal == 0) {
            const Vec2 spot = random.InCircle() * (halfWidth / 2);
            crowd.Aim(goal = {spot.x, 0, spot.y});
        }
        samples.push_back(MillisecondsOf([&] {
            bodies.Step(goal);
            crowd.Step();
        }));
    }
    Report("floor.step", Percentile(samples, 50), "ms");
});

}  // namespace
