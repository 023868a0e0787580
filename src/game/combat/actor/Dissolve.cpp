/*
 * Drives the dissolve effect through material parameters. Begin comes first, SetEdge and SetCut
 * work on the shader that it sets, and End restores the toon shader and the shadow.
 */
#include "game/combat/actor/Dissolve.h"

#include "engine/render/ModelRenderer.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"

namespace {

constexpr float CommonHeight = 4, GiantHeight = 40;
constexpr float NoiseTiling = 12, EdgeThickness = 1.15f;

}  // namespace

float Dissolve::FighterHeight() {
    return SDB::stageType == StageType::MEGA ? GiantHeight : CommonHeight;
}

void Dissolve::Begin(ModelRenderer& model, float cut, float height) {
    Material& material = model.GetMaterial();
    material.SetShader(SDB::dbHelper->dissolveShader);
    // A noise texture that the material already has is kept.
    if (!material.HasTexture("_NoiseTex")) material.SetTexture("_NoiseTex", SDB::dbHelper->tex_Noise);
    material.Set("_NoiseTilling", NoiseTiling);
    material.Set("_OutThickness", EdgeThickness);
    material.Set("_CutHeight", height);
    material.Set("_Cut", cut);
    model.castsShadow = false;
}

// Begin does not set the edge colour, so a caller that wants a certain one has to call this too.
void Dissolve::SetEdge(ModelRenderer& model, Color edge) {
    model.GetMaterial().Set("_OutColor", edge);
}

void Dissolve::SetCut(ModelRenderer& model, float cut) {
    model.GetMaterial().Set("_Cut", cut);
}

void Dissolve::End(ModelRenderer& model) {
    SetCut(model, 0);
    model.GetMaterial().SetShader(SDB::dbHelper->toonShader);
    model.castsShadow = true;
}
