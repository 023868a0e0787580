#pragma once

#include "engine/scene/Component.h"

class Image;

// The overlay that shows while the server is being waited for. SDB::ActiveSyncPanel drives it.
class SyncPanel : public Component {
public:
    static void Describe(Schema<SyncPanel>& schema);

    Ref<Image> img;  // covers the screen, and catches touches while it is solid
};
