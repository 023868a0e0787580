#pragma once

#include "engine/scene/Component.h"

class WorldText;

// Switches what stands round the agent in the middle of the hub.
class CenterControl : public Component {
public:
    static void Describe(Schema<CenterControl>& schema);
    static Ref<CenterControl> Instance() { return InstanceOf<CenterControl>(); }

    // The display and the hologram give way to an arena.
    void ShowObjects() { SetObjectsShown(true); }
    void HideObjects() { SetObjectsShown(false); }
    // While the advert cools down a globe takes its place.
    void ShowAdsObject() { SetAdsReady(true); }
    void HideAdsObject() { SetAdsReady(false); }

    Ref<Node> HudObject;
    Ref<Node> HologramObject;
    Ref<Node> Prefab_Ads;
    Ref<Node> Prefab_Globe;
    Ref<WorldText> textMesh_AdsTime;

private:
    void SetObjectsShown(bool isShown);
    void SetAdsReady(bool isReady);
};
