#pragma once

#include "engine/scene/Component.h"

class Image;

// Shown while the game waits for the server.
class SyncPanel : public Component {
public:
    Ref<Image> img;  // catches touches
};
