/*
 * Builds small scenes from XML, runs them for a counted number of steps and checks where bodies
 * end up, what contacts they hear of and what the queries find. Ball and Wall make the usual
 * pieces, each with a ContactLog that records its contacts. The expected numbers rest on a step of
 * 0.02 s, a ball radius of 0.3 and a wall whose near face is at the z it was given.
 */
#include "engine/physics/Physics.h"

#include "base/Format.h"
#include "engine/physics/Body.h"
#include "support/EngineTest.h"

namespace {

// Notes where its node was at each contact.
class ContactLog : public Component {
public:
    static void Describe(Schema<ContactLog>& schema) { schema.Field("hides", &ContactLog::hides); }

    List<Contact> contacts;
    List<Vec3> places;

private:
    // The position is noted during the callback, since a rebound or a later step would move the
    // node on. Hiding comes last, so the contact is on record even when the node takes itself out
    // of the scene.
    void OnContact(const Contact& contact) override {
        contacts.push_back(contact);
        places.push_back(node->Position());
        if (hides) node->Hide();
    }

    bool hides = false;
};
REGISTER_CLASS(ContactLog);

class PhysicsTest : public EngineTest {
protected:
    // A frame as long as one step keeps frames and steps equal, so a test can work out distances
    // as speed * count * 0.02.
    void Steps(int count) {
        for (int step = 0; step < count; ++step) engine.RunFrame(Time::Step());
    }

    // The fields become attributes of the Body, not of the collider. Gravity is off, so a ball
    // moves only by what the test does to it.
    static Ref<Body> Ball(const std::string& fields = "", const std::string& position = "0 0 0") {
        return Make(fmt::format(R"(<node name="Ball" position="{}"><Body gravity="false" {}/>
            <SphereCollider radius="0.3"/><ContactLog/></node>)",
                                position, fields))
            ->Get<Body>();
    }

    // Its near face is at this z.
    static Ref<Node> Wall(float z, const std::string& fields = "") {
        // The box is 0.1 thick and placed by its centre, hence the 0.05 added to z. The fields go
        // to the collider here, which is how a test makes a trigger of it.
        return Make(fmt::format(R"(<node name="Wall" layer="OBSTACLE" position="0 0 {}">
            <BoxCollider size="40 10 0.1" {}/><ContactLog/></node>)",
                                z + 0.05f, fields));
    }

    // Keeps the order of the query's result, so the tests that compare these names also fix that
    // order.
    static std::string Names(const List<Ref<Collider>>& colliders) {
        List<std::string> names;
        for (const Ref<Collider>& collider : colliders) names.push_back(collider->node->Name());
        return Join(names, " ");
    }
};

TEST_F(PhysicsTest, AShotIsAtAThinWallWhenItHearsOfItAndThenRebounds) {
    Wall(20);
    // In one step these shots cover 0.16, 2.6 and 18 units, the last two far more than the wall's
    // 0.1. The slowest needs 19.7 / 8 = 2.46 s, which fits in the 150 steps, or 3 s.
    for (const float speed : {8.0f, 130.0f, 900.0f}) {
        const Ref<Body> shot = Ball(R"(swept="true" bounce="1")");
        const Ref<ContactLog> log = shot->Get<ContactLog>();
        shot->SetVelocity({0, 0, speed});
        Steps(150);
        ASSERT_EQ(log->contacts.Count(), 1) << speed;
        // The ball's centre is one radius short of the face, 20 - 0.3 = 19.7, while the contact
        // point lies on the face itself.
        EXPECT_NEAR(log->places[0].z, 19.7f, 0.02f) << speed;
        EXPECT_NEAR(log->contacts[0].point.z, 20, 0.02f) << speed;
        EXPECT_NEAR(shot->Velocity().z, -speed, speed * 0.01f);
        shot->node->Hide();
    }
}

TEST_F(PhysicsTest, AShotThatIsWalkedIntoWaitsThere) {
    const Ref<Body> shot = Ball(R"(swept="true" bounce="1")");
    shot->SetVelocity({130, 0, 0});
    // The centres are 0.5 apart and the radii add up to 0.6, so the two overlap from the start.
    // The shot must hear of it at the origin, not 2.6 units along x where the step would have
    // taken it.
    Ball(R"(kinematic="true")", "0 0 0.5");
    Steps(1);
    EXPECT_EQ(shot->Get<ContactLog>()->places, List<Vec3>{Vec3{}});
}

TEST_F(PhysicsTest, ATriggerHearsOfAFastShotThatHidesItselfThere) {
    const Ref<Node> shot =
        Make(R"(<node><Body gravity="false"/><SphereCollider radius="0.3"/><ContactLog hides="true"/></node>)");
    const Ref<Node> wall = Wall(5), curtain = Wall(3, R"(trigger="true")");
    // At 2.6 units a step, the second step would run from 2.6 to 5.2, through both the curtain at
    // 3 and the wall at 5. Hiding at the curtain has to end the move before the wall hears of it.
    shot->Get<Body>()->SetVelocity({0, 0, 130});
    Steps(5);
    EXPECT_FALSE(shot->IsShown());
    EXPECT_TRUE(curtain->Get<ContactLog>()->contacts[0].isTrigger);
    EXPECT_TRUE(wall->Get<ContactLog>()->contacts.empty());
}

TEST_F(PhysicsTest, PushesQueueUntilTheStepAndCountTheMassByTheirMode) {
    const struct {
        const char* fields;
        PushMode mode;
        float speed;
    } cases[] = {{R"(mass="2")", PushMode::Impulse, 5},       {R"(mass="2")", PushMode::Speed, 10},
                 {R"(mass="2")", PushMode::Force, 0.1f},      {R"(mass="2")", PushMode::Acceleration, 0.2f},
                 {R"(mass="0")", PushMode::Impulse, 1000},    {R"(drag="5")", PushMode::Speed, 9},
                 {R"(kinematic="true")", PushMode::Speed, 0}, {R"(freeze="move-x tilt")", PushMode::Speed, 0},
                 {R"(freeze="all")", PushMode::Speed, 0}};
    for (const auto& [fields, mode, speed] : cases) {
        const Ref<Body> body = Ball(fields);
        body->Push({10, 0, 0}, mode);
        // Had the push taken effect at once, this would wipe it out. The speed seen after the step
        // shows that it was waiting in a queue.
        body->SetVelocity({});
        Steps(1);
        EXPECT_NEAR(body->Velocity().x, speed, 0.001f) << fields;
        // The step moves the body by its new speed, so the push already shows in the position
        // after one step.
        EXPECT_NEAR(body->node->Position().x, speed * Time::Step(), 0.001f) << fields;
        body->node->Hide();
    }
}

TEST_F(PhysicsTest, ABlastFadesLinearlyToItsRadius) {
    // Distance counts to the near side of the ball, not to its centre. The first is 2.3 - 0.3 = 2
    // away and gets 100 * (1 - 2 / 8) = 75; the second is 8.7 away, beyond the radius of 8.
    const Ref<Body> near = Ball("", "2.3 0 0"), far = Ball("", "0 0 9");
    for (const Ref<Body>& body : {near, far}) body->Blast(100, {}, 8);
    Steps(1);
    EXPECT_NEAR(near->Velocity().x, 75, 0.01f);
    EXPECT_EQ(far->Velocity(), Vec3{});
}

TEST_F(PhysicsTest, AFighterFallsOntoTheFloorSlidesAlongWallsAndIsShovedWithoutBeingFlung) {
    Make(R"(<node position="0 -1 0"><BoxCollider size="100 2 100"/></node>)");
    Wall(5);
    // The capsule's centre is at half its height, so the node's position is at the fighter's feet
    // and should come to rest at the floor's top, y = 0.
    const std::string fighter = R"(<node position="0 0.2 0"><Body freeze="tilt" drag="4" kinematic="{}"/>
        <CapsuleCollider radius="1" height="3.5" centre="0 1.75 0"/></node>)";
    const Ref<Body> body = Make(fmt::format(fmt::runtime(fighter), false))->Get<Body>();
    Steps(50);
    EXPECT_NEAR(body->node->Position().y, 0, 0.03f);
    for (int step = 0; step < 30; ++step) {
        // 30 moves of 0.3 add up to 9 along x. Along z the wall at 5 stops a capsule of radius 1
        // at 4, without holding up the slide.
        body->MoveTo(body->node->Position() + Vec3(0.3f, 0, 0.3f));
        Steps(1);
    }
    EXPECT_NEAR(body->node->Position().x, 9, 0.05f);
    EXPECT_NEAR(body->node->Position().z, 4, 0.05f);

    // The kinematic twin stands 1 unit to the left, at x = 8. Two radii of 1 need 2 units between
    // them, so the body must give way to x = 10 and stay there.
    Make(fmt::format(fmt::runtime(fighter), true))->SetPosition(body->node->Position() - Axis::Right);
    Steps(30);
    EXPECT_NEAR(body->node->Position().x, 10, 0.1f);
}

TEST_F(PhysicsTest, BodiesSwitchAtAnyTime) {
    Wall(2);
    const Ref<Body> body = Ball(R"(kinematic="true")");
    Steps(1);
    body->SetKinematic(false);
    body->SetVelocity({0, 0, 10});
    Steps(20);
    EXPECT_NEAR(body->node->Position().z, 1.7f, 0.05f);
    body->SetCollides(false);
    // The wall has taken the speed, so it is set again. Without collisions, 10 steps of 0.2 carry
    // the ball through the wall, from 1.7 to 3.7.
    body->SetVelocity({0, 0, 10});
    Steps(10);
    EXPECT_NEAR(body->node->Position().z, 3.7f, 0.05f);
    // The body still had a speed of 10; once kinematic it must not be carried on by it.
    body->SetKinematic(true);
    Steps(10);
    EXPECT_NEAR(body->node->Position().z, 3.7f, 0.05f);
}

TEST_F(PhysicsTest, LayersThatPassThroughEachOtherDoNotMeet) {
    const Ref<Body> debris = Ball(), fighter = Ball(R"(kinematic="true")", "0 0 3");
    debris->node->SetLayer(Layer("DEBRIS"));
    fighter->node->SetLayer(Layer("ENEMY"));
    // 10 steps of 1 unit end at z = 10 only if the fighter at z = 3 does not stop the debris.
    debris->SetVelocity({0, 0, 50});
    Steps(10);
    EXPECT_NEAR(debris->node->Position().z, 10, 0.01f);
}

TEST_F(PhysicsTest, QueriesSeeTheSceneAsItIsNow) {
    const Ref<Node> wall = Wall(5);
    const Ref<Body> ball = Ball();
    // No step runs anywhere in this test, so the queries have to take in each change of the scene
    // by themselves.
    EXPECT_EQ(Names(Physics::OverlapSphere({}, 5.1f)), "Wall Ball");
    EXPECT_EQ(Names(Physics::OverlapSphere({}, 4.9f)), "Ball");
    EXPECT_EQ(Names(Physics::OverlapSphere({}, 9, Layer("OBSTACLE"))), "Wall");
    // Sideways the capsule reaches the ball, since 0.8 + 0.3 is more than the 1 between them. Its
    // far end stops at 4 + 0.8 = 4.8, just short of the wall.
    EXPECT_EQ(Names(Physics::OverlapCapsule({1, 0, -9}, {1, 0, 4}, 0.8f)), "Ball");
    // The second argument is half the box's size: 3 + 2.1 = 5.1 reaches the wall at 5, while 3 -
    // 2.1 = 0.9 stays clear of the ball.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 3}, {1, 1, 2.1f})), "Wall");
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 3}, {1, 1, 1.9f})), "");

    // The scale counts for the collider too: its radius becomes 3, which touches a query at x = 3.
    ball->node->SetLocalScale(10);
    EXPECT_EQ(Names(Physics::OverlapSphere({3, 0, 0}, 0.1f)), "Ball");
    const Ref<Node> room = Node::Create("Room");
    wall->SetParent(room);
    // Moving the parent takes the wall's near face to 55, out of reach of a radius of 9 but within
    // 60.
    room->SetPosition({0, 0, 50});
    ball->SetCollides(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({}, 9)), "");
    EXPECT_EQ(Names(Physics::OverlapSphere({}, 60)), "Wall");
    wall->Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({}, 60)), "");
}

TEST_F(PhysicsTest, CastsFindTheNearestAndIgnoreWhatTheyStartIn) {
    const Ref<Node> wall = Wall(20);
    Ball("", "0 0 0.5");
    const Ref<Body> aside = Ball("", "1.2 0 10");
    // The line starts inside the ball, which spans z 0.2 to 0.8, and must pass over it to the wall
    // at 20 - 0.4 = 19.6.
    const auto ray = Physics::CastLine({0, 0, 0.4f}, {0, 0, 50});
    EXPECT_EQ(ray.value().collider->node, wall.Get());
    EXPECT_NEAR(ray->distance, 19.6f, 0.01f);
    EXPECT_NEAR(ray->normal.z, -1, 0.01f);
    // The direction need not have length 1, and the distance is still in units. The spheres touch
    // when their centres are 1.3 apart; with 1.2 of that sideways, 0.5 remains along z, so the hit
    // comes at 10 - 0.5 = 9.5.
    const auto sphere = Physics::CastSphere({}, 1, {0, 0, 7}, 50);
    EXPECT_EQ(sphere.value().collider->node, aside->node);
    EXPECT_NEAR(sphere->distance, 9.5f, 0.01f);
    EXPECT_FALSE(Physics::CastSphere({}, 1, Axis::Forward, 9.4f));
    EXPECT_FALSE(Physics::CastRay({0, 0, 30}, Axis::Forward, 100));
    // The ball at the start is left out here as well, leaving the one aside and the wall.
    EXPECT_EQ(Physics::CastAll({}, 1, Axis::Forward, 50).Count(), 2);
}

TEST_F(PhysicsTest, ABodyIsDrawnMovingEvenlyBetweenSteps) {
    const Ref<Body> body = Ball();
    body->SetVelocity({6, 0, 0});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body->node->DrawPosition().x;
        RunFrames(1);
        // Uses the fixture's ordinary frames rather than Steps, so frames and steps need not
        // coincide.
        EXPECT_NEAR(body->node->DrawPosition().x - before, 6 * FrameSeconds, 0.001f);
    }
}

// Bodies in a heap amplify the least difference, such as an order that depends on addresses.
TEST(PhysicsReplay, TheSameHeapSettlesTheSameWayTwice) {
    // The engine lives inside the lambda, so each run starts afresh and nothing is carried over
    // from the first to the second.
    const auto settle = [] {
        const Engine engine;
        const Ref<Node> heap = Make(R"(<node><BoxCollider size="40 1 40"/><repeat count="40">
            <node position="{i % 3 * 0.4} {1 + i * 0.7} {i % 5 * 0.3}"><Body friction="0.5"/><BoxCollider/></node>
            </repeat></node>)");
        RunSeconds(3);
        List<Vec3> places;
        for (const Node* box : heap->Children()) places.push_back(box->Position());
        return places;
    };
    // Compared exactly, without a margin, because the least difference is what this looks for.
    EXPECT_EQ(settle(), settle());
}

}  // namespace
