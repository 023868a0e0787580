// Lets touches pass through the clear parts of a button's picture.
#pragma once

#include "engine/scene/Component.h"

class AlphaButton : public Component {
private:
    void OnStart() override;
};
