#pragma once

#include <memory>
#include <optional>

#include "engine/physics/ClothStrand.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

class CapsuleCollider;
class ModelRenderer;
class Pose;
struct Mesh;

// A model that hangs from its node, or from a bone of the Pose above it, and swings as cloth: a scarf's tail, a ribbon,
// the end of a cape. The model is drawn hanging down -Y from its origin, and bends along its length.
//   <Cloth model="EVAN_scarf" bone="chest" offset="0 0.6 -0.3" turn="20 0 0" segments="6" drag="3" stiffness="4"/>
//
// It is only for the eye. Steps count the time that it is to move, and it moves when it is drawn or copied, so slow
// motion slows it, a pause holds it, and a run without a window pays next to nothing.
class Cloth : public Drawable {
public:
    static void Describe(Schema<Cloth>& schema);

    void SetModel(const ModelName& name);
    // Capsules that it keeps out of. One may be disabled, so that only the cloth sees it.
    const List<Ref<CapsuleCollider>>& CapsuleColliders() const { return capsuleColliders; }
    void SetCapsuleColliders(List<Ref<CapsuleCollider>> colliders) { capsuleColliders = std::move(colliders); }
    void Draw(DrawList& list) override;
    // Where and how it is drawn now, after it has moved as the steps since it was last drawn ask; none without a model.
    std::optional<PlacedMesh> Placed();

    int segments = 6;
    Vec3 gravity{0, -9.81f, 0};
    float drag = 3;          // how fast swinging dies down, per second
    float stiffness = 4;     // how fast it returns to hanging straight, per second
    float thickness = 0.1f;  // how far it keeps from a capsule
    Material material;
    // The model that it is worn on, if any: it is drawn in that model's material in place of its own, so that it
    // flashes, fades and dissolves with it, and shows through walls as that model does.
    Ref<ModelRenderer> wornOn;

private:
    void OnShow() override;
    void OnStep() override;
    // Moves the strand as the steps since the last call ask, with its top where it is drawn now.
    void Simulate();
    Mat4 Top();
    ClothStrand::Settings Settings() const;
    void Prepare();

    ModelName modelName;
    Data bone;
    Vec3 offset{0};  // from the bone's joint, along its axes
    Vec3 turn{0};    // of the way it hangs at rest, from the bone's axes
    List<Ref<CapsuleCollider>> capsuleColliders;

    Ref<Pose> pose;
    int boneIndex = -1;
    std::shared_ptr<Mesh> mesh;  // the model's, weighted to the strand's points
    float length = 0;            // the model's reach down -Y
    ClothStrand strand;
    Mat4 lastTop{1};
    float pendingTime = 0;
    int pendingSteps = 0;
    std::vector<Mat4> skin;
};
