#pragma once

#include "engine/scene/Component.h"

// A slot machine, or the panel that tells what an item is for and where it is found.
class UIProb : public Component {
public:
    void ShowResourcesInfo(int index);
};
