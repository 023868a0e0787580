/*
 * Passes the look of the bar on to named properties of the quad's material, where the values are
 * kept, so the names must match the shader's exactly and the component needs a ModelRenderer.
 */
#include "game/combat/actor/VitalQuad.h"

#include "engine/render/ModelRenderer.h"

REGISTER_CLASS(VitalQuad);

Material& VitalQuad::GetMaterial() const {
    return Get<ModelRenderer>()->GetMaterial();
}

// `fill` is a share from 0 to 1, and is not clamped here.
void VitalQuad::SetVitalPercent(float fill) {
    GetMaterial().Set("_HPValue", fill);
}

float VitalQuad::GetVitalPercent() const {
    return GetMaterial().Get("_HPValue");
}

void VitalQuad::SetOutline(float width) {
    GetMaterial().Set("_OutlineWidth", width);
}

void VitalQuad::SetOutlineColor(Color color) {
    GetMaterial().Set("_OutLineColor", color);
}

void VitalQuad::SetArc(int degrees) {
    GetMaterial().Set("_RotValue", static_cast<float>(degrees));
}

void VitalQuad::ApplyClip(float clip) {
    GetMaterial().Set("_ClipMode", 1);
    GetMaterial().Set("_ClipValue", clip);
}

void VitalQuad::SetHPColor(Color high, Color medium, Color low) {
    Material& material = GetMaterial();
    material.Set("_HPBarHighColor", high);
    material.Set("_HPBarMedColor", medium);
    material.Set("_HPBarLowColor", low);
}
