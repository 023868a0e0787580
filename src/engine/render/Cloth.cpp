#include "engine/render/Cloth.h"

#include <algorithm>

#include "engine/model/Model.h"
#include "engine/model/Pose.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/ModelRenderer.h"

REGISTER_CLASS(Cloth);

namespace {
// More steps than this since the strand was last drawn, and it starts again from rest.
constexpr int MostStepsCaughtUp = 8;
// A top that moves further than this many lengths in a step has jumped, and the strand starts again from rest.
constexpr float JumpInLengths = 3;
}  // namespace

void Cloth::Describe(Schema<Cloth>& schema) {
    schema.Property("model", &Cloth::SetModel).Field("material", &Cloth::material);
    schema.Field("bone", &Cloth::bone).Field("offset", &Cloth::offset).Field("turn", &Cloth::turn);
    schema.Field("segments", &Cloth::segments);
    schema.Field("gravity", &Cloth::gravity).Field("drag", &Cloth::drag).Field("stiffness", &Cloth::stiffness);
    schema.Field("wornOn", &Cloth::wornOn)
        .Field("thickness", &Cloth::thickness)
        .Field("capsuleColliders", &Cloth::capsuleColliders);
}

void Cloth::SetModel(const ModelName& name) {
    modelName = name;
    mesh.reset();
}

ClothStrand::Settings Cloth::Settings() const {
    return {.segments = std::max(segments, 1),
            .length = length,
            .gravity = gravity,
            .drag = drag,
            .stiffness = stiffness,
            .thickness = thickness};
}

void Cloth::OnShow() {
    pose = bone.IsNull() ? nullptr : node->GetInParents<Pose>();
    boneIndex = pose ? pose->GetSkeleton().Get(bone) : -1;
    strand = {};
    pendingTime = 0;
    pendingSteps = 0;
}

void Cloth::OnStep() {
    pendingTime += Time::Delta();
    ++pendingSteps;
}

Mat4 Cloth::Top() {
    if (!pose) return node->DrawMatrix();
    const Mat4 frame = pose->BoneFrame(boneIndex);
    return pose->node->DrawMatrix() * frame * Compose(offset, FromEuler(turn), Vec3(1));
}

// Gives every vertex the two points of the strand that it lies between, by how far down it hangs.
void Cloth::Prepare() {
    const Model& model = Model::Named(modelName);
    mesh = std::make_shared<Mesh>(model.mesh);
    length = std::max(-mesh->min.y, 1e-3f);
    const int count = std::max(segments, 1);
    for (Vertex& vertex : mesh->vertices) {
        const float along = Clamp01(-vertex.position.y / length) * float(count);
        const int first = std::min(FloorToInt(along), count - 1);
        vertex.bones = {uint8_t(first), uint8_t(first + 1)};
        vertex.secondWeight = uint8_t(RoundToInt((along - float(first)) * 255));
    }
    // Wherever it swings, it stays within its length of the top.
    const float reach = std::max({length, Length(mesh->min), Length(mesh->max)});
    mesh->min = Vec3(-reach);
    mesh->max = Vec3(reach);
}

void Cloth::Simulate() {
    if (!mesh) Prepare();
    const ClothStrand::Settings strandSettings = Settings();
    const Mat4 top = Top();

    std::vector<ClothCapsule> capsules;
    for (const Ref<CapsuleCollider>& collider : capsuleColliders) {
        if (!collider || !collider->node->IsActive()) continue;
        const Shape shape = collider->WorldShape();
        // Where the collider's node is drawn, which smoothing may put a little behind the rules.
        const Vec3 centre = shape.centre + collider->node->DrawPosition() - collider->node->Position();
        const Vec3 half = shape.rotation * Vec3(0, shape.core.y, 0);
        capsules.push_back({centre - half, centre + half, shape.radius});
    }

    const bool hasJumped = Distance(Vec3(top[3]), Vec3(lastTop[3])) > JumpInLengths * length;
    if (strand.IsEmpty() || hasJumped || pendingSteps > MostStepsCaughtUp) {
        strand.Reset(strandSettings, top);
    } else if (pendingSteps == 0) {
        strand.Step(strandSettings, 0, top, capsules);
    } else {
        // The top moves evenly through the steps that have passed.
        for (int i = 1; i <= pendingSteps; ++i) {
            const float share = float(i) / float(pendingSteps);
            strand.Step(strandSettings, pendingTime / float(pendingSteps), lastTop + (top - lastTop) * share, capsules);
        }
    }
    lastTop = top;
    pendingTime = 0;
    pendingSteps = 0;
}

void Cloth::Draw(DrawList& list) {
    const std::optional<PlacedMesh> placed = Placed();
    if (!placed) return;
    list.AddMesh(*placed, wornOn ? wornOn->GetMaterial() : material);
    if (wornOn && wornOn->silhouette) list.AddSilhouette(*placed, *wornOn->silhouette);
}

std::optional<PlacedMesh> Cloth::Placed() {
    if (modelName.empty()) return std::nullopt;
    Simulate();

    // Each point of the strand carries the piece of the model that hangs there, turned the least way that takes the
    // strand's direction at rest to its direction now, so that the piece keeps the top's twist.
    const Mat4 top = lastTop;
    const Mat4 toTop = glm::inverse(top);
    const std::span<const Vec3> points = strand.Points();
    const int count = int(points.size());
    skin.resize(count);
    const float segment = length / float(count - 1);
    for (int i = 0; i < count; ++i) {
        const Vec3 here = toTop * Vec4(points[i], 1);
        const Vec3 next = toTop * Vec4(points[std::min(i + 1, count - 1)], 1);
        const Vec3 before = toTop * Vec4(points[std::max(i - 1, 0)], 1);
        const Vec3 direction = Normalized(i + 1 < count ? next - here : here - before);
        const Quat turn = IsZero(direction) ? NoRotation : Quat(Vec3(0, -1, 0), direction);
        skin[i] = Compose(here, turn, Vec3(1)) * Compose(Vec3(0, segment * float(i), 0), NoRotation, Vec3(1));
    }
    return PlacedMesh{*mesh, top, skin};
}
