#include "game/combat/skills/MotionTrail.h"

#include "engine/render/ModelRenderer.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/core/records/SO_CharacterInfo.h"

REGISTER_CLASS(MotionTrail);
REGISTER_CLASS(MotionTrailRenderer);

void MotionTrailRenderer::Show(ModelRenderer& body, const std::string& material, const std::string& valueName,
                               float fadeSpeed) {
    const Ref<ModelRenderer> ghost = Get<ModelRenderer>();
    ghost->SetMaterial(Material::Named(material));
    ghost->SetMesh(body.Bake());
    node->SetPosition(body.node->Position());
    node->SetRotation(body.node->Rotation());
    node->SetLocalScale(body.node->WorldScale());
    node->Show();
    StartRoutine(MaterialAlphaAnimation(valueName, fadeSpeed));
}

Routine MotionTrailRenderer::MaterialAlphaAnimation(std::string valueName, float fadeSpeed) {
    for (float opacity = 1; opacity > 0; opacity -= Time::Step() * fadeSpeed) {
        Get<ModelRenderer>()->GetMaterial().Set(valueName, opacity);
        co_await NextStep();
    }
    node->Hide();
}

void MotionTrail::Describe(Schema<MotionTrail>& schema) {
    schema.Field("MTRList", &MotionTrail::MTRList)
        .Field("MaterialList", &MotionTrail::MaterialList)
        .Field("ValueName", &MotionTrail::ValueName)
        .Field("TrailRate", &MotionTrail::TrailRate)
        .Field("ValueFadeSpeed", &MotionTrail::ValueFadeSpeed);
}

void MotionTrail::StartMT(const LivingEntity& fighter, float delay) {
    RestartRoutine("R_MotionTrail", R_MotionTrail(fighter.targetMesh, MaterialList[fighter.soCharacterInfo->index]));
    CallLater("StopMT", delay, [this] { StopRoutine("R_MotionTrail"); });
}

Routine MotionTrail::R_MotionTrail(Ref<ModelRenderer> body, std::string material) {
    while (body) {
        cIndex = (cIndex + 1) % MTRList.Count();
        MotionTrailRenderer& ghost = *MTRList[cIndex];
        if (!ghost.node->IsShown()) ghost.Show(*body, material, ValueName, ValueFadeSpeed);
        co_await Seconds(TrailRate);
    }
}
