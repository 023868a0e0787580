/*
 * Shows a number on a pooled node: Show places the node and fills in its label, and showing it
 * runs OnShow, which shifts it and schedules its hiding.
 */
#include "game/combat/actor/FloatingText.h"

#include "base/Random.h"
#include "engine/ui/WorldText.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/OPControl.h"

REGISTER_CLASS(FloatingText);

void FloatingText::Describe(Schema<FloatingText>& schema) {
    schema.Field("DelayTime", &FloatingText::DelayTime)
        .Field("unitsPerPoint", &FloatingText::unitsPerPoint)
        .Field("Offset", &FloatingText::Offset)
        .Field("RandomizeIntensity", &FloatingText::RandomizeIntensity);
}

void FloatingText::Show(Vec3 position, const std::string& text, Color color, int fontSize) {
    const Ref<Node> object = SDB::OP->GetReusePoolObject(PoolKey, position);
    const Ref<WorldText> label = object->GetInChildren<WorldText>(Hidden::Include);
    label->SetText(text);
    label->SetColor(color);
    // At the default 0.04 units per point, a font size of 50 gives a label size of 2.
    label->SetSize(static_cast<float>(fontSize) * object->Get<FloatingText>()->unitsPerPoint);
    object->Show();
}

void FloatingText::OnShow() {
    // A hide still pending from an earlier showing would cut this one short.
    CancelCall("DelayInactive");
    CallLater("DelayInactive", DelayTime, [this] { node->Hide(); });
    const Vec3 scatter{Random::Uniform(-1, 1), Random::Uniform(-1, 1), Random::Uniform(-1, 1)};
    // With the defaults, the number ends up 4.8 to 5.2 higher and at most 0.5 off along x and z.
    node->SetLocalPosition(node->LocalPosition() + Offset + scatter * RandomizeIntensity);
}
