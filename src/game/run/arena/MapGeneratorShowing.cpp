// The dissolves by which the arena and the hub's centre piece take each other's place.
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "game/run/arena/MapGenerator.h"
#include "game/run/camera/CenterControl.h"

namespace {

constexpr float Whole = 0;
constexpr float Gone = 1;
constexpr float IndicatorDelay = 1;

}  // namespace

// Must come after the bake, which needs the arena in view. It leaves the map fully cut and hidden,
// the state from which R_Show starts.
void MapGenerator::InitMaterials() {
    SetCut(*map, Gone);
    map->Hide();
}

// What is solid dissolves, and what is made of light fades.
void MapGenerator::SetCut(Node& root, float cut) const {
    for (const Ref<ModelRenderer>& renderer : root.GetAllInChildren<ModelRenderer>(Hidden::Include)) {
        Material& material = renderer->GetMaterial();
        // The shadow goes halfway through: a cut of 0.3 still casts one, 0.5 does not.
        renderer->castsShadow = cut < Gone / 2;
        if (!material.HasOutline()) {
            material.Set("_Alpha", 1 - cut);
            continue;
        }
        // The standard shader returns only at a cut of exactly 0; every step in between needs the
        // dissolve shader.
        material.SetShader(cut > Whole ? shader_Dissolve : shader_Main_Standard);
        material.SetTexture("_NoiseTex", noiseSquare);
        material.Set("_Cut", cut);
    }
}

Routine MapGenerator::R_Dissolve(Ref<Node> root, float from, float to, float speed) {
    // The first pass applies `from` itself. MoveTowards stops exactly on `to`, so the equality
    // test below ends the loop; at a speed of 0.7 that takes about 1.4 seconds. The root is tested
    // at each step because it may go while the routine waits.
    for (float cut = from; root; cut = MoveTowards(cut, to, speed * Time::Step())) {
        // At every step, since the screens that close as a run starts or ends switch the centre piece too.
        if (centerPiece) centerPiece->SetShown(root == centerPiece);
        // A destroyed node lasts until the end of the frame and must not come back into view.
        if (!root->IsBeingDestroyed()) root->Show();
        SetCut(*root, cut);
        if (cut == to) break;
        co_await NextStep();
    }
    if (root && to == Gone) root->Hide();
}

Routine MapGenerator::R_ChangeSky(Material sky) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->sky) co_return;
    // A copy is needed because the loop writes into the camera's own sky; blending must start from
    // the same colours at each step.
    const Material before = *camera->sky;
    for (float share = 0; share < 1 && camera;) {
        share += dissolveSpeed_Map * Time::Step();
        for (const char* key : {"_Color", "_Haze", "_Cloud"})
            camera->sky->Set(key, Lerp(before.GetColor(key), sky.GetColor(key), share));
        co_await NextStep();
    }
}

void MapGenerator::ShowMap() {
    // Hand-made maps, with negative indices, are already in view. Showing and hiding share one
    // routine name, so the later call replaces the earlier.
    if (indexMap >= 0) RestartRoutine("R_Swap", R_Show());
}

void MapGenerator::HideMap() {
    DestroyMapIndicators();
    RestartRoutine("R_Swap", R_Hide());
}

Routine MapGenerator::R_Show() {
    RestartRoutine("R_ChangeSky", R_ChangeSky(partsLists[indexMap].sky));
    if (centerPiece) {
        CenterControl::Instance()->HideObjects();
        // The centre piece goes completely before the arena appears, while the sky changes
        // alongside.
        co_await R_Dissolve(centerPiece, Whole, Gone, dissolveSpeed_Center);
    }
    if (moteField) moteField->look = partsLists[indexMap].motes;
    co_await R_Dissolve(map, Gone, Whole, dissolveSpeed_Map);
    co_await Seconds(IndicatorDelay);
    MakeMapIndicators();
}

Routine MapGenerator::R_Hide() {
    RestartRoutine("R_ChangeSky", R_ChangeSky(centerSky));
    if (map) co_await R_Dissolve(map, Whole, Gone, dissolveSpeed_Map);
    if (moteField) moteField->look = centerMotes;
    if (centerPiece) {
        co_await R_Dissolve(centerPiece, Gone, Whole, dissolveSpeed_Center);
        CenterControl::Instance()->ShowObjects();
    }
    // Comes last, because it clears the old map that has to dissolve first.
    MapGenerateRuntime();
}
