/*
 * Looks up the pose and bone once when shown, then moves the node after them in each late frame.
 */
#include "engine/model/BoneFollower.h"

#include "engine/model/Pose.h"

REGISTER_CLASS(BoneFollower);

void BoneFollower::Describe(Schema<BoneFollower>& schema) {
    schema.Field("bone", &BoneFollower::bone).Field("offset", &BoneFollower::offset);
}

void BoneFollower::OnShow() {
    pose = node->GetInParents<Pose>();
    if (pose) boneIndex = pose->GetSkeleton().Get(bone);
}

void BoneFollower::OnLateFrame() {
    if (!pose) return;
    // The frame is in the space of the pose's node, so position and rotation both still go through
    // that node.
    const Mat4 frame = pose->BoneFrame(boneIndex);
    node->SetPosition(pose->node->ToWorld(Vec3(frame * Vec4(offset, 1))));
    node->SetRotation(pose->node->Rotation() * Facing(Vec3(frame[2]), Vec3(frame[1])));
}
