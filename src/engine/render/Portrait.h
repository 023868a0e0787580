#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/scene/Schema.h"

class DrawList;
struct Cast;

// A picture of models that share a pose: an entry of assets/portraits, for the screens and the gallery.
struct Portrait {
    static void Describe(Schema<Portrait>& schema);
    // The entry of that name, or else the whole of the model of that name. Throws AssetError.
    static Portrait Named(const std::string& name);

    Cast GetCast() const;
    // Starts the list afresh. The portrait must outlive the painting of it.
    void Compose(DrawList& list, float aspect) const;

    List<ModelName> models;
    std::string style;  // whose variants of poses and clips to use; the first model's when empty
    Data pose;
    Data clip;  // in place of a pose, at `time`
    float time = 0;
    std::optional<float> blendWeight;
    Material material;

    std::optional<Vec3> target;   // the middle of the picture; of the models when none
    std::optional<float> height;  // how much is seen at the target; all of the models when none
    float yaw = 25;               // 0 looks at the front
    float pitch = 10;
    float roll = 0;
    float fieldOfView = 20;

private:
    std::vector<Mat4> Skin() const;
    void SetColor(Color color) { material.Set("_Color", color); }
};
