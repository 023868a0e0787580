#include "game/combat/actor/Dissolve.h"

#include "engine/render/ModelRenderer.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"

float Dissolve::FighterHeight() {
    return SDB::stageType == StageType::MEGA ? 40 : 4;
}

void Dissolve::Begin(ModelRenderer& model, float cut, float height) {
    Material& material = model.GetMaterial();
    material.SetShader(SDB::dbHelper->dissolveShader);
    if (!material.HasTexture("_NoiseTex")) material.SetTexture("_NoiseTex", SDB::dbHelper->tex_Noise);
    material.Set("_NoiseTilling", 12);
    material.Set("_OutThickness", 1.15f);
    material.Set("_CutHeight", height);
    material.Set("_Cut", cut);
    model.castsShadow = false;
}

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
