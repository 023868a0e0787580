/*
 * Builds a posed figure from one or more models and places a camera that frames it. Named turns a
 * name into a description, Skin works out one set of bone matrices from its pose or clip, and
 * Compose bakes the models into a single mesh, measures it as the camera sees it and fills the
 * draw list.
 */
#include "engine/render/Portrait.h"

#include <limits>

#include "engine/animation/Clip.h"
#include "engine/assets/Assets.h"
#include "engine/model/Model.h"
#include "engine/render/DrawList.h"

void Portrait::Describe(Schema<Portrait>& schema) {
    schema.Field("models", &Portrait::models).Field("style", &Portrait::style);
    schema.Field("pose", &Portrait::pose).Field("clip", &Portrait::clip).Field("time", &Portrait::time);
    schema.Field("blendWeight", &Portrait::blendWeight).Field("material", &Portrait::material);
    schema.Property("color", &Portrait::SetColor).Field("target", &Portrait::target).Field("height", &Portrait::height);
    schema.Field("yaw", &Portrait::yaw).Field("pitch", &Portrait::pitch).Field("roll", &Portrait::roll);
    schema.Field("fieldOfView", &Portrait::fieldOfView);
}

Portrait Portrait::Named(const std::string& name) {
    // Splitting at the last plus makes "a+b+c" into "a+b" and "c", and the recursion yields the
    // models in written order. Pose, camera and material come from the leftmost part; each later
    // part gives only its first model.
    if (const std::size_t plus = name.rfind('+'); plus != std::string::npos) {
        Portrait dressed = Named(name.substr(0, plus));
        dressed.models.push_back(Named(name.substr(plus + 1)).models[0]);
        return dressed;
    }
    if (const Data* entry = Assets::Catalog("portraits").Find(name)) return Read<Portrait>(*entry);
    Portrait whole;
    whole.models = {name};
    return whole;
}

Cast Portrait::GetCast() const {
    // The first model's skeleton serves all the models, so the skinned ones must fit its bones.
    return {Model::Named(models[0]).skeleton, style.empty() ? models[0] : style};
}

std::vector<Mat4> Portrait::Skin() const {
    const Cast cast = GetCast();
    if (!cast.skeleton) return {};
    // A pose wins over a clip; with neither, the bones keep their default values.
    if (!pose.IsNull()) return Posture(pose, cast).Skin();
    std::vector<BonePose> bones(cast.skeleton->bones.size());
    if (!clip.IsNull()) Clip(clip, cast).Sample(time, bones);
    return cast.skeleton->Skin(bones);
}

void Portrait::Compose(DrawList& list, float aspect) const {
    constexpr float Margin = 1.12f;
    constexpr float Infinity = std::numeric_limits<float>::infinity();

    Mesh figure;
    const std::vector<Mat4> skin = Skin();
    for (const ModelName& name : models) {
        const Model& model = Model::Named(name);
        // A model without a skeleton is baked rigid, even when the others are skinned.
        const std::span<const Mat4> bones = model.skeleton ? skin : std::span<const Mat4>();
        figure.Append(PlacedMesh{model.mesh, Mat4(1), bones, blendWeight.value_or(model.blendWeight)}.Bake());
    }
    figure.Measure();

    View view{.rotation = FromEuler({pitch, 180 + yaw, roll}), .fieldOfView = fieldOfView, .aspect = aspect};
    // The bounds start inside out, so the first vertex sets both.
    Vec3 low(Infinity), high(-Infinity);
    for (const Vertex& vertex : figure.vertices) {
        // The conjugate undoes the camera's rotation, so the box is measured along the picture's
        // own axes.
        low = glm::min(low, glm::conjugate(view.rotation) * vertex.position);
        high = glm::max(high, glm::conjugate(view.rotation) * vertex.position);
    }
    const Vec3 size = high - low;
    // Width is turned into the height that would show it: 2 wide and 1.5 high at aspect 1 gives 2
    // * 1.12 = 2.24.
    const float seen = height.value_or(std::max(size.y, size.x / aspect) * Margin);
    // Without a set height the camera backs off by a quarter of the depth, as parts nearer than
    // the middle look larger. A set height is kept exact at the target.
    const float distance = seen / 2 / view.HalfExtent().y + (height ? 0 : size.z / 4);
    view.eye = target.value_or(view.rotation * ((low + high) / 2.0f)) - view.Forward() * distance;

    list.Begin(view);
    list.outlineWidth *= 2.2f;  // portraits are shown small
    list.AddMesh({figure}, material);
}
