/*
 * Resolves what a node should show, a named model or a mesh made at run time, and adds it to the
 * draw list. SetModel only records a name; GetModel looks it up on first need and fills the
 * `model` field that the other const methods then read. Draw and Bake check GetMesh before calling
 * Placed, which dereferences the mesh.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/model/Model.h"
#include "engine/model/Pose.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

REGISTER_CLASS(ModelRenderer);

void ModelRenderer::Describe(Schema<ModelRenderer>& schema) {
    schema.Property("model", &ModelRenderer::SetModel).Field("material", &ModelRenderer::material);
    schema.Property("color", &ModelRenderer::SetColor).Property("blendWeight", &ModelRenderer::SetBlendWeight);
    schema.Field("shadow", &ModelRenderer::shadow).Field("hasOutline", &ModelRenderer::hasOutline);
    schema.Field("facesCamera", &ModelRenderer::facesCamera).Field("silhouette", &ModelRenderer::silhouette);
}

void ModelRenderer::SetModel(const ModelName& name) {
    modelName = name;
    // Forgetting the pointer makes the next GetModel look up the new name.
    model = nullptr;
    mesh.reset();
}

void ModelRenderer::SetMesh(std::shared_ptr<const Mesh> newMesh) {
    // GetMesh prefers a model, so the name has to go. SetModel also resets `mesh`, so the new one
    // is assigned after it.
    SetModel({});
    mesh = std::move(newMesh);
}

void ModelRenderer::OnShow() {
    if (Engine::Use<Renderer>().IsAttached()) GetMesh();
}

const Model* ModelRenderer::GetModel() const {
    if (!model && !modelName.empty()) model = &Model::Named(modelName);
    return model;
}

std::shared_ptr<const Mesh> ModelRenderer::GetMesh() const {
    // Models last as long as the process, so their meshes need no owner.
    return GetModel() ? std::shared_ptr<const Mesh>(std::shared_ptr<void>(), &model->mesh) : mesh;
}

bool ModelRenderer::IsSkinned() const {
    // GetModel must run first, as it is what fills `model`.
    return GetModel() && model->skeleton;
}

float ModelRenderer::BlendWeight() const {
    return blendWeight.value_or(GetModel() ? model->blendWeight : 0);
}

PlacedMesh ModelRenderer::Placed() const {
    // A posed mesh takes the matrix of the pose's node, not of this one. A skinned model that
    // finds no Pose falls through and is drawn rigid.
    if (const Ref<Pose> pose = IsSkinned() ? Pose::Of(*node, *model) : nullptr)
        return {model->mesh, pose->node->DrawMatrix(), pose->Skin(), BlendWeight()};
    return {*GetMesh(), node->DrawMatrix(), {}, BlendWeight()};
}

std::shared_ptr<const Mesh> ModelRenderer::Bake() const {
    return GetMesh() ? std::make_shared<Mesh>(Placed().Bake()) : nullptr;
}

void ModelRenderer::Draw(DrawList& list) {
    if (!GetMesh()) return;
    PlacedMesh placed = Placed();
    if (facesCamera) placed.transform = Compose(node->DrawPosition(), list.GetView().rotation, node->WorldScale());
    list.AddMesh(placed, material, hasOutline);
    if (silhouette) list.AddSilhouette(placed, *silhouette);
    // The absolute value keeps a mirrored node's radius positive: 1.2 at an x scale of -2 gives
    // 2.4.
    if (castsShadow && shadow > 0) list.AddShadow(node->DrawPosition(), shadow * std::abs(node->WorldScale().x));
}
