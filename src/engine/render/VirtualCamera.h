#pragma once

#include "engine/scene/Component.h"

// A viewpoint that the Camera may take. A CameraBody on the same node moves it; it turns only towards `lookAt`.
class VirtualCamera : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema);

    // Moves it for this frame; `isCut` skips the damping.
    void Track(bool isCut);

    int priority = 0;
    float fieldOfView = 40;
    float blendTime = 1;  // real seconds that the Camera takes to come here
    Ref<Node> follow;     // when it holds a TargetGroup, the whole group
    Ref<Node> lookAt;
};

// The way in which a virtual camera keeps up with what it follows.
class CameraBody : public Component {
public:
    static void Describe(Schema<CameraBody>& schema);

    virtual Vec3 WantedPosition(const VirtualCamera& camera) const = 0;

    float damping = 0.25f;  // real seconds in which it makes up about two thirds of the way
};

// Stays at a fixed offset from the target.
class FollowOffset : public CameraBody {
public:
    static void Describe(Schema<FollowOffset>& schema);

    Vec3 WantedPosition(const VirtualCamera& camera) const override;

    Vec3 offset{0, 0, -10};
    bool turnsWithTarget = false;  // the offset is in the target's space, scale included
};

// Frames a TargetGroup without turning: from `distance` away, backing off by up to `maxDistance` more to fit everyone.
// The heaviest member never leaves the picture.
class GroupFraming : public CameraBody {
public:
    static void Describe(Schema<GroupFraming>& schema);

    Vec3 WantedPosition(const VirtualCamera& camera) const override;

    float distance = 20;
    float maxDistance = 14;
    float fill = 1;    // the share of the picture that the group may take
    float height = 0;  // of the point that is framed, above each member
    float screenY =
        0.5f;  // where the group's middle goes: 0 at the top, 1 at the bottom, which shows what towers above
};
