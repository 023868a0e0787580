/*
 * Shows and hides the hub's objects in two independent groups: the display with its hologram, and
 * the advert with the globe that replaces it.
 */
#include "game/run/camera/CenterControl.h"

#include "engine/ui/WorldText.h"
#include "game/core/hub/SDB.h"
#include "game/hub/UIManager.h"
#include "game/run/GameManager.h"

REGISTER_CLASS(CenterControl);

void CenterControl::Describe(Schema<CenterControl>& schema) {
    schema.Field("HudObject", &CenterControl::HudObject).Field("HologramObject", &CenterControl::HologramObject);
    schema.Field("Prefab_Ads", &CenterControl::Prefab_Ads).Field("Prefab_Globe", &CenterControl::Prefab_Globe);
    schema.Field("textMesh_AdsTime", &CenterControl::textMesh_AdsTime);
}

void CenterControl::SetObjectsShown(bool isShown) {
    HudObject->SetShown(isShown);
    HologramObject->SetShown(isShown);
}

void CenterControl::SetAdsReady(bool isReady) {
    // The button needs both a ready advert and no run in play, while the two world objects below
    // depend on readiness alone.
    SDB::UM->Button_Ads->SetShown(isReady && !SDB::GM->isPlay);  // the end of a run asks again
    Prefab_Ads->SetShown(isReady);
    Prefab_Globe->SetShown(!isReady);
}
