/*
 * Switches between the hub and combat views by priority and runs a timed close-up above both.
 * OnFrame follows the run's isPlay flag and applies the stage's framing once, at the switch to
 * combat. A stage type or door state that changes during play therefore needs its own call to
 * CameraSetting. CameraFront lifts the close-up over whichever view is on, and its routine lowers
 * it again after the boss's name has been shown.
 */
#include "game/run/camera/CMControl.h"

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/TargetGroup.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/TimeScaler.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/ui/Frame_Boss.h"
#include "game/run/ui/UICOMBAT.h"

REGISTER_CLASS(CMControl);

namespace {

constexpr float SkyDegreesPerSecond = 0.3f;
// Above the 1 that OnFrame gives the wanted camera, so the close-up wins over either view.
constexpr int CloseUpPriority = 2;
constexpr float CloseUpSlowSeconds = 5;
constexpr float BossNameDelay = 1.5f;
constexpr float BossNameSeconds = 2;

struct Framing {
    float playerRadius;
    std::optional<float> maxDistance{};  // none leaves it as it is
    float screenY = 0.5f;
    std::optional<Vec3> rotation{};  // none for the usual one
};

Framing FramingOf(StageType type) {
    switch (type) {
        case StageType::ON100: return {.playerRadius = CMControl::FightingRadius, .maxDistance = 30};
        case StageType::EVADE: return {.playerRadius = 10};
        case StageType::ON1: return {.playerRadius = 8};
        case StageType::MEGA: return {.playerRadius = 10, .screenY = 1, .rotation = Vec3(20, 0, 0)};
        case StageType::WIPEOUT:
            // The door state is read at the moment of the call; the radius does not follow the
            // doors by itself.
            return {MapGenerator::Instance()->isDoorOpen ? CMControl::RoamingRadius : CMControl::FightingRadius};
        default: return {.playerRadius = CMControl::FightingRadius, .maxDistance = 14};
    }
}

}  // namespace

void CMControl::Describe(Schema<CMControl>& schema) {
    schema.Field("vcam0", &CMControl::vcam0).Field("vcam1", &CMControl::vcam1).Field("vcam2", &CMControl::vcam2);
    schema.Field("offset_Center", &CMControl::offset_Center).Field("rotate_Center", &CMControl::rotate_Center);
    schema.Field("rotate_Combat", &CMControl::rotate_Combat);
}

void CMControl::OnCreate() {
    vcam0_tr = vcam0->Get<FollowOffset>();
    vcam1_ftr = vcam1->Get<GroupFraming>();
    // Both views follow one target group, which must be in the scene before this runs.
    vcam0->follow = vcam1->follow = InstanceOf<TargetGroup>()->node;
    vcam0->node->SetRotation(FromEuler(rotate_Center));
    vcam0_tr->offset = offset_Center;
}

void CMControl::OnFrame() {
    const bool isPlay = SDB::GM && SDB::GM->isPlay;
    const Ref<VirtualCamera> wanted = isPlay ? vcam1 : vcam0;
    const Ref<VirtualCamera> other = isPlay ? vcam0 : vcam1;
    // True only until the priorities are swapped, so the combat framing is not set anew each
    // frame. Equal priorities leave things as they are.
    if (wanted->priority < other->priority) {
        wanted->priority = 1;
        other->priority = 0;
        if (isPlay) CameraSetting();
    }
    if (auto& sky = Camera::Main()->sky; sky && SDB::LoadSceneIndex == SceneIndex::Hub)
        sky->Set("_Rotation", float(Time::Now()) * SkyDegreesPerSecond);
}

void CMControl::CameraSetting() {
    const Framing framing = FramingOf(SDB::stageType);
    SDB::GM->SetPlayerRadius(framing.playerRadius);
    vcam1_ftr->screenY = framing.screenY;
    // A type without a distance keeps the last one set, so EVADE after ON100 stays at 30. The
    // rotation differs: without one of its own a type returns to rotate_Combat.
    vcam1_ftr->maxDistance = framing.maxDistance.value_or(vcam1_ftr->maxDistance);
    vcam1->node->SetRotation(FromEuler(framing.rotation.value_or(rotate_Combat)));
}

void CMControl::CameraFront(Ref<Node> target) {
    SDB::TS->Slow(CloseUpSlowSeconds, TimeScaler::SlowScale);
    vcam2->follow = vcam2->lookAt = target;
    // Restarting by name replaces a close-up still under way, so the older routine cannot lower
    // the camera in the middle of the new one.
    RestartRoutine("R_CameraFront", R_CameraFront(target));
}

Routine CMControl::R_CameraFront(Ref<Node> target) {
    const Ref<Frame_Boss> frame = SDB::UM->UICombat->frame_Boss;
    vcam2->priority = CloseUpPriority;
    // Waits in real seconds because the game is slowed; game time would stretch the close-up.
    co_await RealSeconds(BossNameDelay);
    // The boss may have gone during the wait. The camera still stays up for its full time and is
    // then released.
    if (target) frame->ShowFrameBoss(target);
    co_await RealSeconds(BossNameSeconds);
    frame->HideFrameBoss();
    vcam2->priority = 0;
}
