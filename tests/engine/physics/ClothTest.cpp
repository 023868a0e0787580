/*
 * Steps a strand of four segments by hand, without an engine, and checks where its points come to
 * lie. A strand is Reset to a top matrix, then stepped with its settings, a time step, the top's
 * new matrix and the capsules it must keep out of.
 */
#include "engine/physics/ClothStrand.h"

#include <gtest/gtest.h>

namespace {

constexpr float Step = 0.02f;

ClothStrand::Settings Loose() {
    return {.segments = 4, .length = 2, .drag = 3, .stiffness = 0, .thickness = 0.1f};
}

Mat4 TopAt(Vec3 position) {
    return Compose(position, NoRotation, Vec3(1));
}

// For Loose() the segment to pass is length / segments = 2 / 4 = 0.5.
void ExpectLength(const ClothStrand& strand, float segment) {
    const auto points = strand.Points();
    for (size_t i = 1; i < points.size(); ++i) EXPECT_NEAR(Distance(points[i - 1], points[i]), segment, 1e-4f) << i;
}

TEST(ClothStrand, TrailsBehindAMovingTopWithoutStretchingAndSettlesBelowItAgain) {
    ClothStrand strand;
    strand.Reset(Loose(), TopAt(Vec3(0)));
    EXPECT_NEAR(strand.Points().back().y, -2, 1e-5f);

    Vec3 top(0);
    // 25 steps of 0.02 s at 5 units a second carry the top to x = 2.5, so the tip must still be
    // left of 2.
    for (int step = 0; step < 25; ++step) {
        top.x += 5 * Step;
        strand.Step(Loose(), Step, TopAt(top), {});
    }
    EXPECT_LT(strand.Points().back().x, top.x - 0.5f);
    ExpectLength(strand, 0.5f);

    for (int step = 0; step < 300; ++step) strand.Step(Loose(), Step, TopAt(top), {});
    EXPECT_NEAR(strand.Points().back().x, top.x, 0.05f);
    EXPECT_NEAR(strand.Points().back().y, -2, 0.01f);
}

TEST(ClothStrand, StiffnessBringsItBackToTheWayTheTopHoldsIt) {
    ClothStrand::Settings stiff = Loose();
    stiff.stiffness = 6;
    ClothStrand strand;
    strand.Reset(stiff, TopAt(Vec3(0)));
    // The top turns to hold the strand out along +Z; gravity alone would leave it hanging.
    const Mat4 tilted = Compose(Vec3(0), FromEuler({-90, 0, 0}), Vec3(1));
    const Vec3 rest = ClothStrand::RestPoint(stiff, tilted, stiff.segments);
    for (int step = 0; step < 200; ++step) strand.Step(stiff, Step, tilted, {});
    // Gravity keeps the strand somewhat below its rest, hence the wide margin. Hanging straight
    // down, the tip would be about 2.83 away, so the check still tells the two apart.
    EXPECT_LT(Distance(strand.Points().back(), rest), 0.8f) << "rest " << rest.y << " " << rest.z;
    ExpectLength(strand, 0.5f);
}

TEST(ClothStrand, KeepsOutOfCapsulesWhereverTheyStand) {
    const struct {
        const char* name;
        ClothCapsule capsule;
    } cases[] = {
        {"through its middle", {{0, -3, 0.1f}, {0, -0.5f, 0.1f}, 0.3f}},
        {"across it", {{-1, -1.2f, 0}, {1, -1.2f, 0}, 0.25f}},
        {"beside its tip", {{0.2f, -2.5f, 0}, {0.2f, -1.5f, 0}, 0.4f}},
    };
    for (const auto& [name, capsule] : cases) {
        ClothStrand strand;
        strand.Reset(Loose(), TopAt(Vec3(0)));
        for (int step = 0; step < 100; ++step) strand.Step(Loose(), Step, TopAt(Vec3(0)), {&capsule, 1});
        const auto points = strand.Points();
        // Point 0 is left out because it is held by the top.
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec3 line = capsule.b - capsule.a;
            const float along = Clamp01(glm::dot(points[i] - capsule.a, line) / glm::dot(line, line));
            // The capsule's surface is kept clear by the strand's own thickness, the 0.1 of
            // Loose().
            EXPECT_GE(Distance(points[i], capsule.a + line * along), capsule.radius + 0.1f - 1e-4f) << name << " " << i;
        }
    }
}

TEST(ClothStrand, AStepOfNoTimeOnlyFollowsTheTop) {
    ClothStrand strand;
    strand.Reset(Loose(), TopAt(Vec3(0)));
    // With no time to fall or trail, the tip moves up with the top: -2 + 0.3 = -1.7.
    strand.Step(Loose(), 0, TopAt(Vec3(0, 0.3f, 0)), {});
    EXPECT_NEAR(strand.Points()[0].y, 0.3f, 1e-6f);
    EXPECT_NEAR(strand.Points().back().y, -1.7f, 1e-4f);
    ExpectLength(strand, 0.5f);
}

}  // namespace
