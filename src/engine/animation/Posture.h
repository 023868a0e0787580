#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/model/Skeleton.h"

// Whose clips and poses are wanted.
struct Cast {
    // "<style>_<name>" where the catalog has it, else "<name>": figures share clips and still move in their own way.
    const Data& Find(const char* catalog, const Data& name) const;

    const Skeleton* skeleton = nullptr;
    std::string style;
};

// How a whole skeleton stands at one key of a clip, worked out from named poses, turns and places to reach for.
class Posture {
public:
    // Takes the name of a pose, a list of them, or an object as in assets/poses. Throws AssetError.
    Posture(const Data& data, const Cast& cast);

    // `share` of the way to `next`. Turns that were written as angles go the whole way round, even beyond a half turn.
    void Sample(const Posture& next, float share, std::span<BonePose> pose) const;
    // See Skeleton::Skin.
    std::vector<Mat4> Skin() const;

private:
    struct Bone {
        Vec3 move{0};
        Vec3 angles{0};
        Vec3 scale{1};
        std::optional<Vec3> reach;
        int anchor = 0;
        float swivel = 0;
        std::optional<Vec3> aim;
        Quat solved = NoRotation;  // what reaching and aiming come to
    };

    void Apply(const Data& data, const Cast& cast, int nesting);
    void Change(const std::string& name, const Data& change, bool isAdded);
    void ChangeBone(int index, const Data& change, bool isAdded, bool isMirrored);
    void Reach(int end);
    void Aim(int index);

    const Skeleton* skeleton;
    std::vector<Bone> bones;
};
