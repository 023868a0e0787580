/*
 * Works out how a skeleton stands from nested pose data. The constructor first lets Apply gather
 * the written moves, angles and targets of each bone, where later changes go over earlier ones.
 * Only then do Reach and Aim turn targets into rotations, since they need the rest of the body in
 * place, which they get from Skin. Sample blends two finished postures and puts the written angles
 * on top of the solved rotations.
 */
#include "engine/animation/Posture.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Schema.h"

namespace {

constexpr int MaxNesting = 16;
constexpr float MostStretch = 1.3f;  // short limbs give a little before a hand lets go

struct BoneChange {
    static void Describe(Schema<BoneChange>& schema) {
        schema.Field("move", &BoneChange::move).Field("turn", &BoneChange::turn).Field("scale", &BoneChange::scale);
        schema.Field("reach", &BoneChange::reach).Field("from", &BoneChange::from);
        schema.Field("swivel", &BoneChange::swivel).Field("aim", &BoneChange::aim);
    }

    // Left empty unless written, so that a change leaves the bone's other fields as an earlier
    // pose set them.
    std::optional<Vec3> move, turn, scale, reach, aim;
    std::optional<float> swivel;
    Data from;
};

Quat TurnOf(const Mat4& matrix) {
    return Facing(Vec3(matrix[2]), Vec3(matrix[1]));
}

// The angle of a triangle between two of its sides, in degrees.
float AngleOf(float side, float otherSide, float opposite) {
    // The law of cosines: sides 3 and 4 with 5 opposite give 90 degrees. Where no triangle closes,
    // as with 1, 1 and 3, the clamp gives a straight 180 instead of NaN.
    const float cosine = (side * side + otherSide * otherSide - opposite * opposite) / (2 * side * otherSide);
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

const Data& Cast::Find(const char* catalog, const Data& name) const {
    const Catalog& entries = Assets::Catalog(catalog);
    const Data* own = entries.Find(style + "_" + name.AsText());
    // If neither name exists, the error speaks of the plain one, at the place where it was
    // written.
    return own ? *own : entries.Get(name.AsText(), name.where);
}

Posture::Posture(const Data& data, const Cast& cast) : skeleton(cast.skeleton) {
    if (!skeleton) data.Fail("a pose needs a skeleton");
    bones.resize(skeleton->bones.size());
    Apply(data, cast, 0);

    // A hand that holds on to something which the other hand carries has to wait for that one.
    const auto isCarried = [&](const Bone& bone) {
        for (int above = bone.anchor; bone.reach && above != Skeleton::NoBone; above = skeleton->bones[above].parent)
            if (bones[above].reach) return true;
        return false;
    };
    // Carried hands reach in the second pass, when the hands that carry their anchors are placed.
    // Aim runs in both passes because a later reach can move a bone's parents; it sets the
    // rotation afresh, so nothing adds up.
    for (const bool isSecondPass : {false, true})
        for (int index = 0; index < static_cast<int>(bones.size()); ++index) {
            if (bones[index].reach && isCarried(bones[index]) == isSecondPass) Reach(index);
            if (bones[index].aim) Aim(index);
        }
}

void Posture::Sample(const Posture& next, float share, std::span<BonePose> pose) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone &from = bones[i], &to = next.bones[i];
        pose[i] = Blend({from.move, from.solved, from.scale}, {to.move, to.solved, to.scale}, share);
        // Angles are mixed as numbers: from 0 to 360, halfway is 180, while as rotations both ends
        // would be the same.
        pose[i].turn *= FromEuler(glm::mix(from.angles, to.angles, share));
    }
}

std::vector<Mat4> Posture::Skin() const {
    std::vector<BonePose> pose(bones.size());
    Sample(*this, 0, pose);
    return skeleton->Skin(pose);
}

void Posture::Apply(const Data& data, const Cast& cast, int nesting) {
    // Ends the recursion of a pose that leads back to itself. A base takes two levels, one for its
    // "pose" member and one for the name in it, so about eight in a row fit.
    if (nesting > MaxNesting) data.Fail("this pose is made of itself");
    if (!data.IsMap()) {
        for (const Data& item : data.AsList()) Apply(item.IsMap() ? item : cast.Find("poses", item), cast, nesting + 1);
        return;
    }
    // Bases go first, so that the object's own members replace what they set, and "add" comes
    // last, on top of both.
    if (const Data* bases = data.Find("pose")) Apply(*bases, cast, nesting + 1);
    for (const auto& [name, change] : data.Members())
        if (name != "pose" && name != "add") Change(name, change, false);
    if (const Data* additions = data.Find("add"))
        for (const auto& [name, change] : additions->Members()) Change(name, change, true);
}

// A name without its side, such as "arm", means the right bone and, mirrored, the left.
void Posture::Change(const std::string& name, const Data& change, bool isAdded) {
    // "arm" finds "armR" and changes both sides. "armL" finds no "armLR", so it is that one bone,
    // and its values are taken as written, without mirroring.
    const int right = skeleton->Find(name + "R");
    if (right == Skeleton::NoBone)
        return ChangeBone(skeleton->Get(Data(name).At(change.where)), change, isAdded, false);
    ChangeBone(right, change, isAdded, false);
    ChangeBone(skeleton->bones[right].twin, change, isAdded, true);
}

void Posture::ChangeBone(int index, const Data& data, bool isAdded, bool isMirrored) {
    const BoneChange change = data.IsMap() ? Read<BoneChange>(data) : BoneChange{.turn = Read<Vec3>(data)};
    const float side = isMirrored ? -1 : 1, kept = isAdded ? 1 : 0;
    // Mirroring across x flips a place's x, but a turn's y and z: (10, 20, 30) on the right
    // becomes (10, -20, -30) on the left.
    const Vec3 placeSide(side, 1, 1), turnSide(1, side, side);
    Bone& bone = bones[index];

    if (change.move) bone.move = bone.move * kept + *change.move * placeSide;
    if (change.turn) bone.angles = bone.angles * kept + *change.turn * turnSide;
    if (change.scale) bone.scale = (isAdded ? bone.scale : Vec3(1)) * *change.scale;
    if (change.swivel) bone.swivel = bone.swivel * kept + *change.swivel * side;
    // An added aim, like an added reach below, adjusts one that is there and does nothing to a
    // bone without one.
    if (change.aim && (bone.aim || !isAdded)) bone.aim = bone.aim.value_or(Vec3(0)) * kept + *change.aim * turnSide;
    if (!change.reach) return;

    if (IsZero(skeleton->bones[index].bend)) data.Fail("only a bone with a \"bend\" can reach");
    if (bone.reach || !isAdded) bone.reach = bone.reach.value_or(Vec3(0)) * kept + *change.reach * placeSide;
    // An addition keeps the anchor, so its offset counts in the same frame as the reach that it
    // adjusts.
    if (!isAdded) bone.anchor = change.from.IsNull() ? skeleton->bones[index].anchor : skeleton->Get(change.from);
}

// Turns the two bones above `end`, which are in line at rest, so that its joint is at the place asked for.
void Posture::Reach(int end) {
    const std::vector<Skeleton::Bone>& rest = skeleton->bones;
    const int middle = rest[end].parent, upper = rest.at(middle).parent, base = rest.at(upper).parent;
    const std::vector<Mat4> skin = Skin();
    const int anchor = bones[end].anchor;
    // The offset counts from the anchor's joint at rest. The anchor's matrix carries it to where
    // the anchor now stands, and the inverse brings it into the base's rest frame, where it
    // compares with the rest joints below.
    const Vec4 place = glm::inverse(skin.at(base)) * skin[anchor] * Vec4(rest[anchor].joint + *bones[end].reach, 1);

    const Vec3 toPlace = Vec3(place) - rest[upper].joint;
    const Vec3 upperBone = rest[middle].joint - rest[upper].joint, lowerBone = rest[end].joint - rest[middle].joint;
    // Bones of 3 and 3 with a place 7.2 away stretch by 1.2. At 9 away they stop at 1.3, a length
    // of 7.8, and the hand falls short.
    const float stretch = std::clamp(Length(toPlace) / (Length(upperBone) + Length(lowerBone)), 1.0f, MostStretch);
    const float upperLength = Length(upperBone) * stretch, lowerLength = Length(lowerBone) * stretch;
    const Vec3 hinge = glm::cross(upperBone, rest[end].bend);
    // The swivel turns about the line to the place, so it moves the middle joint around without
    // moving the end.
    const Quat towards = AroundAxis(toPlace, bones[end].swivel) * Quat(Normalized(upperBone), Normalized(toPlace));

    bones[upper].solved = towards * AroundAxis(hinge, AngleOf(upperLength, Length(toPlace), lowerLength));
    // Bones in line have 180 degrees between them, which must come out as no turn. Lengths 3 and 4
    // with the place 5 away give 90 - 180 = -90.
    bones[middle].solved = AroundAxis(hinge, AngleOf(upperLength, lowerLength, Length(toPlace)) - 180);
    // Sample would put these angles on top of the solution and pull the end off its place. The end
    // bone keeps its own, so a hand can still be turned.
    bones[upper].angles = bones[middle].angles = Vec3(0);
    bones[middle].move = upperBone * (stretch - 1);
    bones[end].move = lowerBone * (stretch - 1);
}

// Turns a bone to its angles in the first bone's frame, however its parents stand.
void Posture::Aim(int index) {
    const std::vector<Mat4> skin = Skin();
    const Quat parent = TurnOf(skin.at(skeleton->bones[index].parent));
    // Undoing the parent's turn first is what makes the result independent of it, so the parent
    // has to be final by now.
    bones[index].solved = glm::inverse(parent) * TurnOf(skin[0]) * FromEuler(*bones[index].aim);
    bones[index].angles = Vec3(0);
}
