// Cuts a round hole into the middle of an image's picture.
#pragma once

#include "engine/scene/Component.h"

class ImageCutOut : public Component {
private:
    void OnStart() override;
};
