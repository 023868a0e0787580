/*
 * Gives the Image on the same node its touch threshold, once, at the start.
 */
#include "game/hub/widgets/AlphaButton.h"

#include "engine/ui/Image.h"

REGISTER_CLASS(AlphaButton);

namespace {

constexpr float ClearBelow = 0.1f;

}  // namespace

void AlphaButton::OnStart() {
    Get<Image>()->SetTouchThreshold(ClearBelow);
}
