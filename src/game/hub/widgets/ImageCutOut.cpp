/*
 * Swaps the picture of its node's image, once at the start, for one with a hole.
 */
#include "game/hub/widgets/ImageCutOut.h"

#include "engine/ui/Image.h"
#include "engine/ui/paint/Pictures.h"

REGISTER_CLASS(ImageCutOut);

namespace {

constexpr float HoleRadius = 50.0f / 576;

}  // namespace

void ImageCutOut::OnStart() {
    Get<Image>()->SetPicture(Pictures::WithHole(Get<Image>()->GetPicture(), HoleRadius));
}
