/*
 * Puts virtual cameras, a framed group and a shaker into small scenes and checks what the main
 * camera makes of them. The blending test reads only the main camera's position as time runs; the
 * framing test asks its view what it sees and how deep. The ray test needs a View alone.
 */
#include "engine/render/Camera.h"

#include "engine/render/CameraShaker.h"
#include "engine/render/TargetGroup.h"
#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"

namespace {

using Cameras = EngineTest;

TEST_F(Cameras, BlendToAHigherPriorityInRealTimeAndStayAmongEquals) {
    const Ref<Node> scene = Make(R"(<node>
        <node><Camera rig="Rig/*"/></node>
        <node name="Rig">
          <node name="Far" position="10 0 0"><VirtualCamera/></node>
          <node name="Near" position="2 0 0"><VirtualCamera priority="1"/></node>
        </node></node>)");
    const Ref<VirtualCamera> far = scene->FindNode("Far")->Get<VirtualCamera>();
    const auto xAfter = [](float seconds) {
        RunSeconds(seconds);
        return Camera::Main()->node->Position().x;
    };
    EXPECT_EQ(xAfter(FrameSeconds), 2) << "the first camera is cut to";
    far->priority = 1;
    // An equal priority must not take over, so the camera stays with Near at x = 2 even after two
    // seconds.
    EXPECT_EQ(xAfter(2), 2);

    // At this scale half a real second is only 0.05 s of game time. The blend from 2 to 10 must
    // nevertheless be halfway, at 6, and be over 0.6 s later.
    Time::SetScale(0.1f);
    far->priority = 2;
    EXPECT_NEAR(xAfter(0.5f), 6, 0.3f);
    EXPECT_EQ(xAfter(0.6f), 10);
}

TEST_F(Cameras, FramingBacksOffForTheGroupButNeverLosesItsLeader) {
    const Ref<Node> scene = Make(R"(<node>
        <node><Camera rig="Rig"/></node>
        <node name="Rig" rotation="50 0 0"><VirtualCamera follow="Group"/><GroupFraming damping="0"/></node>
        <node name="Group"><TargetGroup/></node><node name="Leader"/><node name="Other"/></node>)");
    const Ref<Node> leader = scene->FindNode("Leader"), other = scene->FindNode("Other");
    scene->GetInChildren<TargetGroup>()->Add(leader, 1, 6);
    scene->GetInChildren<TargetGroup>()->Add(other, 0.8f, 1);
    const auto isSeen = [](Ref<Node> node) { return Camera::Main()->GetView().Sees(node->Position(), 0); };

    const struct {
        Vec3 other;
        float nearest, farthest;
        bool isOtherSeen;
    } cases[] = {{{2, 0, 0}, 20, 20, true}, {{0, 0, 20}, 21, 33, true}, {{200, 0, 0}, 34, 34, false}};
    for (const auto& [position, nearest, farthest, isOtherSeen] : cases) {
        other->SetPosition(position);
        RunFrames(1);
        const float depth = Camera::Main()->WorldToScreen(leader->Position()).z;
        EXPECT_TRUE(depth > nearest - 0.01f && depth < farthest + 0.01f) << depth;
        EXPECT_TRUE(isSeen(leader));
        EXPECT_EQ(isSeen(other), isOtherSeen) << depth;
    }

    // A destroyed member must drop out of the group, which puts the leader in the middle of the
    // screen, at x = 0.5.
    other->Destroy();
    RunFrames(2);
    EXPECT_NEAR(Camera::Main()->WorldToScreen(leader->Position()).x, 0.5f, 0.001f);
}

TEST_F(Cameras, AScreenPointsRayRunsThroughWhatIsShownThere) {
    const View view{.eye = {3, 20, -15}, .rotation = FromEuler({50, 20, 0})};
    const Vec3 point{7, 1, 4};
    const ViewRay ray = view.ScreenToRay(view.WorldToScreen(point));
    // Going as far along the ray as the point is from the eye must arrive at the point. The view
    // is turned about two axes, so a mixed-up axis would show.
    EXPECT_LT(Distance(ray.origin + ray.direction * Distance(view.eye, point), point), 0.001f);
}

TEST_F(Cameras, AWeakShakeDoesNotCutAStrongOneShort) {
    const Ref<CameraShaker> shaker = Make("<node><CameraShaker/></node>")->Get<CameraShaker>();
    float strongest = 0;
    for (const auto preset : {ShakePreset::Low, ShakePreset::Medium, ShakePreset::High, ShakePreset::Explosion}) {
        shaker->Shake(preset);
        // The presets must be listed from weakest to strongest, as each has to exceed the one
        // before. The last then serves as the strong shake that Low may not replace.
        EXPECT_GT(shaker->Strength(), strongest);
        strongest = shaker->Strength();
    }
    shaker->Shake(ShakePreset::Low);
    EXPECT_EQ(shaker->Strength(), strongest);
    RunSeconds(1);
    EXPECT_EQ(shaker->Strength(), 0);
}

}  // namespace
