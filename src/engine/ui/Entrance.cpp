#include "engine/ui/Entrance.h"

#include "engine/ui/Widget.h"

REGISTER_CLASS(Entrance);

void Entrance::Describe(Schema<Entrance>& schema) {
    schema.Field("shift", &Entrance::shift)
        .Field("grow", &Entrance::grow)
        .Field("delay", &Entrance::delay)
        .Field("seconds", &Entrance::seconds);
}

void Entrance::OnShow() {
    elapsed = -delay;
    Apply();
}

void Entrance::OnFrame() {
    if (elapsed >= seconds) return;
    elapsed += Time::RealDelta();
    Apply();
}

void Entrance::Apply() {
    const float left = 1 - Clamp01(elapsed / seconds);
    const float eased = 1 - left * left * left;
    Get<Widget>()->SetOpacity(eased);
    node->SetLocalPosition(Vec3(shift * (1 - eased), 0));
    node->SetLocalScale(Lerp(grow, 1, eased));
}
