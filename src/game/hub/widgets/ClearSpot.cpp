/*
 * Watches how many children `held` has and, when the first arrives, tries places from the top of
 * the parent's box to its bottom and takes the one that costs least.
 */
#include "game/hub/widgets/ClearSpot.h"

#include "engine/ui/Widget.h"
#include "game/hub/widgets/ClearPlace.h"

REGISTER_CLASS(ClearSpot);

namespace {
constexpr float Step = 24;
}  // namespace

void ClearSpot::Describe(Schema<ClearSpot>& schema) {
    schema.Field("held", &ClearSpot::held).Field("footprint", &ClearSpot::footprint);
}

void ClearSpot::OnStart() {
    home = Get<Widget>()->offset;
}

void ClearSpot::OnLateFrame() {
    const bool isHolding = held->ChildCount() > 0;
    if (isHolding && !wasHolding) Place();
    wasHolding = isHolding;
}

void ClearSpot::Place() {
    Widget& box = *Get<Widget>();
    // Put back first, so that homeY is measured from the box's own place and not from where the
    // last batch left it.
    box.SetOffset(home);
    const Rect canvas = node->Parent()->Get<Widget>()->Bounds();
    const float homeY = box.Bounds().corner.y + footprint.y / 2;
    List<Vec2> middles;
    for (float y = canvas.corner.y + footprint.y / 2; y <= canvas.End().y - footprint.y / 2; y += Step)
        middles.push_back({canvas.Center().x, y});
    const Vec2 homeMiddle{canvas.Center().x, homeY};
    // The steps of 24 units may miss the box's own place, so it is added as a candidate.
    middles.push_back(homeMiddle);
    const Vec2 best =
        ClearPlace::LeastCovering(canvas, footprint, middles, homeMiddle, ClearPlace::ShownContent(*node), {});
    box.SetOffset(home + Vec2(0, best.y - homeY));
}
