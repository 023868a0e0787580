/*
 * Looks along the line from the camera to the player and gives the near wall a see-through
 * material while it is in the way. One wall at a time is changed, and its own material is kept so
 * that RestoreWall can put it back.
 */
#include "game/combat/props/CameraTransparent.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/player/Player.h"
#include "game/core/hub/SDB.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(CameraTransparent);

void CameraTransparent::Describe(Schema<CameraTransparent>& schema) {
    schema.Field("layerMask", &CameraTransparent::layerMask)
        .Field("tMaterial", &CameraTransparent::tMaterial)
        .Operation("CheckVisible", &CameraTransparent::CheckVisible);
}

void CameraTransparent::CheckVisible() {
    if (!SDB::GM->isPlay || !SDB::GM->currentPlayer->node->IsActive()) return;
    const Vec3 sight = SDB::GM->currentPlayer->node->Position() - Camera::Main()->node->Position();
    const std::optional<Hit> hit = Physics::CastRay(node->Position(), sight, Length(sight), layerMask);
    // Anything else in the way leaves the present state as it is, so a wall that is already clear
    // stays clear.
    if (hit && hit->collider->node->Name() != "WALL_BOTTOM") return;
    // Restoring comes first, even for the same wall; otherwise the see-through material would be
    // saved as the wall's own.
    RestoreWall();
    if (hit) cMeshRenderer = hit->collider->Get<ModelRenderer>();
    if (!cMeshRenderer) return;
    cMaterial = cMeshRenderer->GetMaterial();
    cMeshRenderer->SetMaterial(tMaterial);
}

void CameraTransparent::RestoreWall() {
    if (cMeshRenderer) cMeshRenderer->SetMaterial(cMaterial);
    cMeshRenderer = {};
}

void CameraTransparent::SetupMaterialWithBlendMode(Material& material, BlendMode mode) {
    const bool blends = mode == BlendMode::Fade || mode == BlendMode::Transparent;
    material.SetShader(blends ? "unlit" : "toon");
    material.Set("_Color", material.GetColor("_Color").WithAlpha(blends ? 0 : 1));
}
