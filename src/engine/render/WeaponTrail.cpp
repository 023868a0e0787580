/*
 * Records where the blade's base and tip are drawn while it sweeps, and spans a sheet between the
 * two curves. On without a fade start means full strength, on with one means fading, and off means
 * nothing is recorded or drawn.
 */
#include "engine/render/WeaponTrail.h"

#include "engine/render/DrawList.h"

REGISTER_CLASS(WeaponTrail);

void WeaponTrail::Describe(Schema<WeaponTrail>& schema) {
    schema.Field("color", &WeaponTrail::color).Field("base", &WeaponTrail::base).Field("tip", &WeaponTrail::tip);
    schema.Field("time", &WeaponTrail::time).Field("fadeDelay", &WeaponTrail::fadeDelay);
}

void WeaponTrail::Activate() {
    // A new sweep during a fade goes on from the old points; after it they are dropped, so that no
    // sheet spans the pause.
    if (!IsSweeping()) OnHide();
    isOn = true;
    fadeStart.reset();
}

void WeaponTrail::Deactivate() {
    // A second call must not restart a running fade.
    if (isOn && !fadeStart) fadeStart = Time::Now();
}

bool WeaponTrail::IsSweeping() const {
    return Strength() > 0;
}

float WeaponTrail::Strength() const {
    if (!isOn || !fadeStart) return isOn ? 1 : 0;
    return fadeDelay > 0 ? Clamp01(1 - float(Time::Now() - *fadeStart) / fadeDelay) : 0;
}

void WeaponTrail::OnHide() {
    isOn = false;
    basePath.Clear();
    tipPath.Clear();
}

void WeaponTrail::OnLateFrame() {
    if (!IsSweeping()) return;
    const Mat4 matrix = node->DrawMatrix();
    basePath.Record(Time::Now(), matrix * Vec4(base, 1), time);
    tipPath.Record(Time::Now(), matrix * Vec4(tip, 1), time);
}

void WeaponTrail::Draw(DrawList& list) {
    constexpr int Rungs = 24;
    constexpr float Additive = 0.6f;
    if (!IsSweeping() || tipPath.IsEmpty()) return;

    static const Sprite edge = Sprite::Named("edge");
    DrawList::Rung rungs[Rungs];
    for (int i = 0; i < Rungs; ++i) {
        // Runs from 0 now to 1 at `time` seconds ago, where the inner edge meets the tip and alpha
        // reaches 0.
        const float age = float(i) / (Rungs - 1);
        const double when = Time::Now() - age * time;
        const Vec3 outer = tipPath.At(when);
        rungs[i] = {outer,
                    Lerp(basePath.At(when), outer, age * age),
                    {color.WithAlpha(color.a * Strength() * (1 - age * age)), Additive}};
    }
    list.AddRibbon(edge, rungs);
}
