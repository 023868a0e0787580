#pragma once

#include "engine/scene/Component.h"

class Pose;

// Keeps its node on a bone of the Pose above it: for a blade's trail, or a spark in a hand.
class BoneFollower : public Component {
public:
    static void Describe(Schema<BoneFollower>& schema);

private:
    void OnShow() override;
    void OnLateFrame() override;

    Data bone;
    Vec3 offset{0};  // from the joint, along the bone's axes

    Ref<Pose> pose;
    int boneIndex = 0;
};
