/*
 * Keeps a figure's bone matrices until its poser changes them: Invalidate only notes the poser and
 * marks them stale, and the next Skin or BoneFrame call samples it once and stores the result.
 */
#include "engine/model/Pose.h"

#include "engine/model/Model.h"

REGISTER_CLASS(Pose);

void Pose::Describe(Schema<Pose>& schema) {
    schema.Field("skeleton", &Pose::skeleton);
}

Ref<Pose> Pose::Of(Node& node, const Model& model) {
    if (!model.skeleton) return {};
    const Ref<Pose> pose = node.GetInParents<Pose>();
    return pose && pose->skeleton == model.skeleton ? pose : nullptr;
}

const Skeleton& Pose::GetSkeleton() const {
    if (!skeleton) throw std::logic_error("this pose has no skeleton");
    return *skeleton;
}

const std::vector<Mat4>& Pose::Skin() {
    if (isStale) {
        std::vector<BonePose> bones(GetSkeleton().bones.size());
        if (poser) poser->Sample(bones);
        skin = skeleton->Skin(bones);
        isStale = false;
    }
    return skin;
}

Mat4 Pose::BoneFrame(int bone) {
    // A skin matrix acts on points at rest, so stepping to the rest joint first puts the frame's
    // origin on the posed joint.
    return glm::translate(Skin().at(bone), skeleton->bones[bone].joint);
}

void Pose::Invalidate(Poser& source) {
    poser = &source;
    isStale = true;
}
