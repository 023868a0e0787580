/*
 * Shows a pooled ripple at each new touch, unless a combat is on. OnFrame uses the pool unchecked,
 * so OnStart must have built it first.
 */
#include "game/hub/widgets/TouchScreenFX.h"

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "game/core/hub/SDB.h"

REGISTER_CLASS(TouchScreenFX);

namespace {

constexpr int PoolSize = 5;

}  // namespace

void TouchScreenFX::Describe(Schema<TouchScreenFX>& schema) {
    schema.Field("PS_TouchFX", &TouchScreenFX::PS_TouchFX);
}

void TouchScreenFX::OnStart() {
    pool.emplace(PS_TouchFX, PoolSize, node);
}

void TouchScreenFX::OnFrame() {
    const std::optional<Vec2> touch = Input::NewTouch();
    if (!touch || SDB::isCombat) return;
    const Ref<Node> ripple = pool->Take(node->Position());
    ripple->Show();
    // Take placed the ripple at this node; here it moves to the touch.
    ripple->Get<Widget>()->CenterOn(*touch);
}
