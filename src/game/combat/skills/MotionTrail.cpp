#include "game/combat/skills/MotionTrail.h"

#include "engine/model/Mesh.h"
#include "engine/render/Cloth.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/actor/LivingEntity.h"
#include "game/core/records/SO_CharacterInfo.h"

REGISTER_CLASS(MotionTrail);
REGISTER_CLASS(MotionTrailRenderer);

namespace {

// The body as it is posed now, with the scarf or braid that it wears as they swing, in the body's own space.
std::shared_ptr<const Mesh> BakeFigure(const ModelRenderer& body) {
    if (!body.GetMesh()) return nullptr;
    const PlacedMesh placed = body.Placed();
    auto figure = std::make_shared<Mesh>(placed.Bake());
    const Mat4 toBody = glm::inverse(placed.transform);
    for (const Ref<Cloth>& cloth : body.node->GetAllInChildren<Cloth>())
        if (cloth->wornOn == &body)
            if (const std::optional<PlacedMesh> worn = cloth->Placed())
                figure->Append(worn->Bake(), toBody * worn->transform);
    figure->Measure();
    return figure;
}

}  // namespace

void MotionTrailRenderer::Show(ModelRenderer& body, const std::string& material, const std::string& valueName,
                               float fadeSpeed) {
    const Ref<ModelRenderer> ghost = Get<ModelRenderer>();
    ghost->SetMaterial(Material::Named(material));
    ghost->SetMesh(BakeFigure(body));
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
