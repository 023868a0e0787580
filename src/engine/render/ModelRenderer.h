#pragma once

#include <memory>
#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

struct Mesh;
struct Model;
struct PlacedMesh;

// Draws a model, or a mesh made at run time, with a material of its own. A skinned model bends with the nearest Pose.
//   <ModelRenderer model="NIX" material="toon" color="#fff" shadow="1.2"/>
class ModelRenderer : public Drawable {
public:
    static void Describe(Schema<ModelRenderer>& schema);

    void SetModel(const ModelName& name);
    // Draws this in place of a model.
    void SetMesh(std::shared_ptr<const Mesh> newMesh);
    // At rest; null when there is nothing to draw.
    std::shared_ptr<const Mesh> GetMesh() const;
    bool IsSkinned() const;
    // A rigid copy of the mesh as it is posed now, in this node's space.
    std::shared_ptr<const Mesh> Bake() const;
    // Where and how the mesh is drawn this frame; it must have one.
    PlacedMesh Placed() const;

    Material& GetMaterial() { return material; }
    void SetMaterial(const Material& value) { material = value; }
    // Sets the material's "_Color".
    void SetColor(Color color) { material.Set("_Color", color); }

    // The blend shape's weight, 0 to 100. It starts at the model's own.
    float BlendWeight() const;
    void SetBlendWeight(float weight) { blendWeight = weight; }

    void Draw(DrawList& list) override;

    bool castsShadow = true;
    float shadow = 0;  // the radius of the shadow on the floor, before the node's scale
    bool hasOutline = true;
    bool facesCamera = false;
    std::optional<Material> silhouette;  // how it shows through whatever stands in front of it

private:
    // With a display, the model is built here rather than in the first frame that shows it.
    void OnShow() override;
    const Model* GetModel() const;

    ModelName modelName;
    mutable const Model* model = nullptr;  // built on first use
    std::shared_ptr<const Mesh> mesh;
    Material material;
    std::optional<float> blendWeight;
};
