#pragma once

#include <span>
#include <vector>

#include "engine/model/Skeleton.h"
#include "engine/scene/Component.h"

struct Model;

// A component that can say how a skeleton stands.
class Poser : public Component {
public:
    // `bones` comes at rest.
    virtual void Sample(std::span<BonePose> bones) const = 0;
};

// The bones of one figure, as an array in the space of this node. They are worked out only when somebody asks, so a
// figure that is not drawn costs nothing. Every skinned model on this node or below it shares them, which is all
// that equipment has to do to be worn.
class Pose : public Component {
public:
    static void Describe(Schema<Pose>& schema);

    // The pose that bends `model` when it is drawn on `node`: the nearest one upwards, if it has the model's skeleton.
    static Ref<Pose> Of(Node& node, const Model& model);

    const Skeleton& GetSkeleton() const;

    // See Skeleton::Skin.
    const std::vector<Mat4>& Skin();
    // A bone's joint and axes in this node's space.
    Mat4 BoneFrame(int bone);

    // The bones are to be sampled from `source` when they are next needed.
    void Invalidate(Poser& source);

private:
    const Skeleton* skeleton = nullptr;
    Ref<Poser> poser;
    std::vector<Mat4> skin;
    bool isStale = true;
};
