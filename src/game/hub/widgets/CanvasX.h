// Keeps a widget clear of the notch at either side of a phone's screen, on screens wider than `fromAspect`; the window
// of a computer can change its shape at any time.
#pragma once

#include "engine/scene/Component.h"

class CanvasX : public Component {
public:
    static void Describe(Schema<CanvasX>& schema);

    void UpdateCanvasProperty();

private:
    void OnFrame() override;

    float fromAspect = 1.9f;
    bool isInset = false;
};
