#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "engine/assets/Data.h"

// How one bone differs from its rest, in its parent's frame.
struct BonePose {
    Vec3 move{0};
    Quat turn = NoRotation;
    Vec3 scale{1};
};

BonePose Blend(const BonePose& from, const BonePose& to, float share);

// A tree of joints from assets/skeletons. At rest every bone's axes are the model's, so a joint is only a point.
struct Skeleton {
    static constexpr int MaxBones = 32;
    static constexpr int NoBone = -1;

    struct Bone {
        std::string name;
        int parent = NoBone;  // parents come before their children
        int twin = 0;         // the same bone on the other side; itself for one in the middle
        Vec3 joint{0};        // in model space
        // For the end of a limb, which a pose may place directly: the bone that its place is measured from, and the
        // way in which the elbow or knee points.
        int anchor = 0;
        Vec3 bend{0};
    };

    // Throws when the entry is missing or wrong. Skeletons last as long as the process.
    static const Skeleton& Named(std::string_view name, Where askedAt = {});

    int Find(std::string_view name) const;
    int Get(const Data& name) const;             // throws AssetError when there is none
    bool IsBelow(int bone, int ancestor) const;  // also true for the bone itself

    // For each bone, the matrix that takes a point of the model at rest to where `pose` puts it.
    std::vector<Mat4> Skin(std::span<const BonePose> pose) const;

    std::vector<Bone> bones;
};

void Read(const Data& name, const Skeleton*& skeleton);
