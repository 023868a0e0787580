/*
 * Records the node's drawn position in each late frame while emitting, and draws the stretch from
 * the newest point back to `time` seconds ago as a ribbon of nine rungs. Once emitting stops, the
 * points stay and the ribbon runs out by age.
 */
#include "engine/render/Trail.h"

#include "engine/render/DrawList.h"

REGISTER_CLASS(Trail);

void Trail::Describe(Schema<Trail>& schema) {
    schema.Field("isEmitting", &Trail::isEmitting).Field("color", &Trail::color);
    schema.Field("width", &Trail::width).Field("time", &Trail::time);
}

void Trail::OnLateFrame() {
    // Without this, a restart would join the place where the ribbon stopped to the new one.
    if (isEmitting && !wasEmitting) Clear();
    if (isEmitting) path.Record(Time::Now(), node->DrawPosition(), time);
    wasEmitting = isEmitting;
}

void Trail::Draw(DrawList& list) {
    constexpr int Rungs = 9;
    constexpr float Additive = 0.7f;
    if (path.Points().size() < 2) return;
    const double newest = path.Points().back().time;
    const double oldest = std::max(path.Points().front().time, Time::Now() - time);
    if (oldest >= newest) return;

    static const Sprite beam = Sprite::Named("beam");
    const double pace = (newest - oldest) / (Rungs - 1);
    DrawList::Rung rungs[Rungs];
    for (int i = 0; i < Rungs; ++i) {
        const double when = newest - pace * i;
        // Width and alpha both scale with it: at half of `time` both are halved.
        const float strength = 1 - float(Time::Now() - when) / time;
        rungs[i] =
            list.FacingRung(path.At(when), path.At(when + pace) - path.At(when - pace),
                            width * node->WorldScale().x * strength, {color.WithAlpha(color.a * strength), Additive});
    }
    list.AddRibbon(beam, rungs);
}
