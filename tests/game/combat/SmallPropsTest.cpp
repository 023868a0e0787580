/*
 * Tries out small scene components one at a time inside a running stage: loot, damage numbers,
 * cloth and the wall that turns see-through. Each test builds its nodes from a short piece of
 * markup, lets time pass or calls the component directly, and checks the result on the node. The
 * stage is started in SetUp because loot and camera need the player's position.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Cloth.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Text.h"
#include "game/combat/props/CameraTransparent.h"
#include "game/combat/props/DropLoot.h"
#include "game/run/RunTest.h"

namespace {

class SmallPropsTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        Start("0-5");
    }
};

TEST_F(SmallPropsTest, LootPopsUpThenFliesToThePlayerAndIsTaken) {
    const Ref<Node> loot = Make(R"(<node><Body gravity="false"/><DropLoot/>
        <node><SphereCollider radius="0.5" trigger="true"/><DestroyParent/></node></node>)");
    // Twenty units up, the loot is out of the player's reach, so it cannot be taken before it is
    // told to follow.
    loot->SetPosition(Hero().node->Position() + Axis::Up * 20.0f);
    const float height = loot->Position().y;
    RunSeconds(0.5f);
    EXPECT_GT(loot->Position().y, height);
    loot->Get<DropLoot>()->StartFollowing();
    // The trigger sits on the child and destroys its parent, so the reference to the loot goes
    // empty when the player is reached.
    EXPECT_TRUE(RunUntil([&] { return !loot; }, 2));
}

TEST_F(SmallPropsTest, ANumberRisesTurnsFadesAndGoes) {
    const Ref<Node> number = Make(R"(<node><Text/><Rotate/><FloatingNumbers damageText="." textSpeed="2"/>
        <DestroyOveTime textDamage="." timeToDestroy="1"/></node>)");
    // Half of the one-second life has passed: the rise is 2 * 0.5 = 1, and the opacity has fallen
    // from 1 to 0.5. Another 0.55 s takes it past its end.
    RunSeconds(0.5f);
    EXPECT_NEAR(number->Position().y, 1, 0.05f);
    EXPECT_NEAR(number->Yaw(), 50, 2);
    EXPECT_NEAR(number->Get<Text>()->GetColor().a, 0.5f, 0.03f);
    RunSeconds(0.55f);
    EXPECT_FALSE(number);
}

TEST_F(SmallPropsTest, ClothTakesTheFirstCapsuleOnTheWayUpOnceHalfASecondAfterItStarts) {
    // The capsules are disabled so that they do not collide; they must be found all the same. Free
    // has none of its own and must go up to the wearer, while Own must stop at itself.
    const Ref<Node> wearer = Make(R"(<node><CapsuleCollider enabled="false"/>
        <node name="Free"><Cloth/><ClothController/></node>
        <node name="Own"><CapsuleCollider enabled="false"/><Cloth/><ClothController/></node>
        <node name="Given"><Cloth/><ClothController/></node>
        <node name="Cleared"><Cloth/><ClothController/></node></node>)");
    const auto cloth = [&](const char* name) { return wearer->FindNode(name)->Get<Cloth>(); };
    const auto capsuleOf = [&](const char* name) -> Ref<CapsuleCollider> {
        const auto& colliders = cloth(name)->CapsuleColliders();
        return colliders.empty() ? nullptr : colliders[0];
    };
    const Ref<CapsuleCollider> given = wearer->FindNode("Own")->Get<CapsuleCollider>();
    cloth("Given")->SetCapsuleColliders({given});

    // The looks at 0.45 s and 0.55 s close in on the half second from both sides.
    RunSeconds(0.45f);
    EXPECT_FALSE(capsuleOf("Free"));
    RunSeconds(0.1f);
    EXPECT_EQ(capsuleOf("Free"), wearer->Get<CapsuleCollider>());
    EXPECT_EQ(capsuleOf("Own"), given);
    EXPECT_EQ(capsuleOf("Given"), given);
    EXPECT_EQ(cloth("Given")->CapsuleColliders().Count(), 1);

    // Emptied after the choice was made, the list must stay empty, which shows that the controller
    // does not choose again.
    cloth("Cleared")->SetCapsuleColliders({});
    RunSeconds(2);
    EXPECT_FALSE(capsuleOf("Cleared"));
}

TEST_F(SmallPropsTest, OnlyTheNearWallTurnsSeeThroughAndOnlyWhileItHidesThePlayer) {
    const Ref<Node> eye = Make(R"(<node><CameraTransparent layerMask="WALL" tMaterial="hologram"/></node>)");
    const Ref<Node> wall =
        Make(R"(<node layer="WALL"><SphereCollider radius="1"/><ModelRenderer material="toon"/></node>)");
    eye->SetPosition(Camera::Main()->node->Position());
    // A fifth of the way from the camera to the player, the wall is in the line of sight and close
    // to the camera.
    wall->SetPosition(Lerp(eye->Position(), Hero().node->Position(), 0.2f));
    const auto look = [&] {
        // The check is called by hand, so the result does not depend on when the component would
        // next look by itself.
        eye->Get<CameraTransparent>()->CheckVisible();
        return wall->Get<ModelRenderer>()->GetMaterial().Name();
    };
    EXPECT_EQ(look(), "toon");
    // Nothing but the name changes here, so the name decides whether a wall in the way may turn
    // see-through. The second look must not mistake the hologram for the material to put back
    // later.
    wall->SetName("WALL_BOTTOM");
    for (int repeat = 0; repeat < 2; ++repeat) EXPECT_EQ(look(), "hologram");
    wall->Hide();
    EXPECT_EQ(look(), "toon");
}

}  // namespace
