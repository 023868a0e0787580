#pragma once

#include "engine/scene/Component.h"

// Where an attack will land, and how soon.
struct ScopeData {
    static ScopeData Round(Vec3 centre, float radius, float seconds) { return {centre, Vec2(2 * radius), seconds}; }

    Vec3 pos{};
    Vec2 scaleXZ{};
    float time = 0;
};

// A warning on the ground, one unit across: an outline, and a fill that grows to meet it when the attack falls.
class ScopeIndicator : public Component {
public:
    static void Describe(Schema<ScopeIndicator>& schema);

    void ShowScopeRound(const ScopeData& scopeData);
    // The fill grows along Z, from the near end.
    void ShowScopeRect(const ScopeData& scopeData);
    void HideScope() { node->Hide(); }

private:
    void OnShow() override;
    void ShowScope(const ScopeData& scopeData, Vec3 emptyScale);
    Routine R_Fill(Vec3 emptyScale, float seconds);

    Ref<Node> scopeBase;
    Ref<Node> scopeAdd;
};
