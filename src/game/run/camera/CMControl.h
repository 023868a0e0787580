#pragma once

#include "engine/scene/Component.h"

class FollowOffset;
class GroupFraming;
class VirtualCamera;

// Chooses among the scene's three cameras: the hub's, the one that frames a fight, and the close-up of a boss.
class CMControl : public Component {
public:
    // The room left round the player while it fights, and while it walks between rooms.
    static constexpr float FightingRadius = 6;
    static constexpr float RoamingRadius = 12;

    static void Describe(Schema<CMControl>& schema);
    static Ref<CMControl> Instance() { return InstanceOf<CMControl>(); }

    // Sets the combat framing for the stage type.
    void CameraSetting();
    // Slows the game and shows a boss, from its close-up anchor, with its name.
    void CameraFront(Ref<Node> target);

    Ref<VirtualCamera> vcam0;  // hub
    Ref<VirtualCamera> vcam1;  // combat
    Ref<VirtualCamera> vcam2;  // close-up

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine R_CameraFront(Ref<Node> target);

    Vec3 offset_Center{};
    Vec3 rotate_Center{};
    Vec3 rotate_Combat{};
    Ref<FollowOffset> vcam0_tr;
    Ref<GroupFraming> vcam1_ftr;
};
