#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class ModelRenderer;

// On a camera, makes a room's near wall see-through while it hides the player.
class CameraTransparent : public Component {
public:
    enum class BlendMode { Opaque, Cutout, Fade, Transparent };

    static void Describe(Schema<CameraTransparent>& schema);

    void CheckVisible();
    // The two blending modes start fully clear, to be faded in through the colour's alpha.
    static void SetupMaterialWithBlendMode(Material& material, BlendMode mode);

private:
    void RestoreWall();

    LayerMask layerMask;
    Material tMaterial;
    Ref<ModelRenderer> cMeshRenderer;  // the wall that is see-through now
    Material cMaterial;                // and what it wore before
};
