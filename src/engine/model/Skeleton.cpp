/*
 * Reads skeletons from their catalog, adds a mirrored left bone for each right one, and turns
 * poses into matrices. Named keeps each skeleton it has read, so asking again gives the same
 * object. Reading lets a bone name only bones before it as its parent, and Skin relies on that
 * order to finish in one pass.
 */
#include "engine/model/Skeleton.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/scene/Schema.h"

namespace {

struct BoneEntry {
    static void Describe(Schema<BoneEntry>& schema) {
        schema.Field("parent", &BoneEntry::parent)
            .Field("joint", &BoneEntry::joint)
            .Field("anchor", &BoneEntry::anchor)
            .Field("bend", &BoneEntry::bend);
    }

    Data parent;
    Vec3 joint{0};
    Data anchor;
    Vec3 bend{0};
};

// Expects the right-hand bone to be the last one added; the twin goes straight after it.
void AddTwin(Skeleton& skeleton) {
    const int original = static_cast<int>(skeleton.bones.size()) - 1;
    skeleton.bones[original].twin = original + 1;
    Skeleton::Bone twin = skeleton.bones[original];
    twin.name.back() = 'L';
    twin.twin = original;
    // A parent on the right is swapped for its left twin. A parent in the middle is its own twin,
    // so both sides hang from it.
    if (twin.parent != Skeleton::NoBone) twin.parent = skeleton.bones[twin.parent].twin;
    twin.joint.x *= -1;
    twin.bend.x *= -1;
    skeleton.bones.push_back(twin);
}

Skeleton ReadSkeleton(const Data& data) {
    Skeleton skeleton;
    for (const auto& [name, value] : data.Members()) {
        const auto entry = Read<BoneEntry>(value);
        // Get searches only the bones read so far, so naming a later one as parent fails. The size
        // before the push is the new bone's own index, which makes it its own twin until AddTwin
        // says otherwise.
        skeleton.bones.push_back({.name = name,
                                  .parent = entry.parent.IsNull() ? Skeleton::NoBone : skeleton.Get(entry.parent),
                                  .twin = static_cast<int>(skeleton.bones.size()),
                                  .joint = entry.joint,
                                  .anchor = entry.anchor.IsNull() ? 0 : skeleton.Get(entry.anchor),
                                  .bend = entry.bend});
        if (name.ends_with('R')) AddTwin(skeleton);
    }
    // Counted after reading, so that twins are included.
    if (skeleton.bones.empty() || skeleton.bones.size() > Skeleton::MaxBones)
        data.Fail("a skeleton has 1 to " + std::to_string(Skeleton::MaxBones) + " bones");
    return skeleton;
}

}  // namespace

BonePose Blend(const BonePose& from, const BonePose& to, float share) {
    return {glm::mix(from.move, to.move, share), glm::normalize(glm::slerp(from.turn, to.turn, share)),
            glm::mix(from.scale, to.scale, share)};
}

const Skeleton& Skeleton::Named(std::string_view name, Where askedAt) {
    // Map entries stay where they are as others are added, so references handed out earlier remain
    // good. An entry that fails to read throws before anything is stored.
    static std::map<std::string, Skeleton, std::less<>> cache;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    return cache.emplace(name, ReadSkeleton(Assets::Catalog("skeletons").Get(name, askedAt))).first->second;
}

int Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? NoBone : static_cast<int>(found - bones.begin());
}

int Skeleton::Get(const Data& name) const {
    const int bone = Find(name.AsText());
    if (bone == NoBone) name.Expected("the name of a bone");
    return bone;
}

// Climbs from parent to parent until it meets `ancestor` or runs past the root.
bool Skeleton::IsBelow(int bone, int ancestor) const {
    while (bone != NoBone && bone != ancestor) bone = bones[bone].parent;
    return bone != NoBone;
}

std::vector<Mat4> Skeleton::Skin(std::span<const BonePose> pose) const {
    std::vector<Mat4> skin(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        Mat4 local = Compose(bone.joint + pose[i].move, pose[i].turn, pose[i].scale);
        // Moves the pivot to the joint, as if the joint were subtracted from each point first. A
        // bone at rest thus gets the identity: its joint is added above and taken off here.
        local[3] -= local * Vec4(bone.joint, 0);
        // The parent's matrix is already final, because parents come first.
        skin[i] = bone.parent == NoBone ? local : skin[bone.parent] * local;
    }
    return skin;
}

void Read(const Data& name, const Skeleton*& skeleton) {
    skeleton = &Skeleton::Named(name.AsText(), name.where);
}
