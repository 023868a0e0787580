#pragma once

#include "engine/scene/Component.h"

// The pop-up that offers the package of a time sale.
class Frame_PopPackage : public Component {
public:
    void ShowPackage(int index);
};
