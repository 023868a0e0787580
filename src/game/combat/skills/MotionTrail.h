#pragma once

#include "engine/scene/Component.h"

class LivingEntity;
class ModelRenderer;

// One afterimage: a frozen copy of a body that fades, then hides.
class MotionTrailRenderer : public Component {
public:
    void Show(ModelRenderer& body, const std::string& material, const std::string& valueName, float fadeSpeed);

private:
    Routine MaterialAlphaAnimation(std::string valueName, float fadeSpeed);
};

// A ring of afterimages, shared by the fighters of one side, that are left behind a dash.
class MotionTrail : public Component {
public:
    static void Describe(Schema<MotionTrail>& schema);

    void StartMT(const LivingEntity& fighter, float delay);

private:
    Routine R_MotionTrail(Ref<ModelRenderer> body, std::string material);

    List<Ref<MotionTrailRenderer>> MTRList;
    List<std::string> MaterialList;  // by character index
    std::string ValueName;           // the material's opacity
    float TrailRate = 0.1f;
    float ValueFadeSpeed = 0.1f;

    int cIndex = -1;
};
