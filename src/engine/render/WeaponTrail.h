#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/TrailPath.h"

// The sheet of light that a blade sweeps out. The blade runs from `base` to `tip` in the node's space.
//   <WeaponTrail color="#ff6a2b" base="0 0 0.4" tip="0 0 2.4"/>
class WeaponTrail : public Drawable {
public:
    static void Describe(Schema<WeaponTrail>& schema);

    void Activate();
    // Fades out over `fadeDelay` seconds.
    void Deactivate();
    // Also while it fades.
    bool IsSweeping() const;

    void Draw(DrawList& list) override;

    Color color;
    Vec3 base{0, 0, 0.4f};
    Vec3 tip{0, 0, 2.4f};
    float time = 0.16f;
    float fadeDelay = 0.25f;

private:
    void OnHide() override;
    void OnLateFrame() override;
    float Strength() const;

    TrailPath basePath;
    TrailPath tipPath;
    bool isOn = false;
    std::optional<double> fadeStart;
};
