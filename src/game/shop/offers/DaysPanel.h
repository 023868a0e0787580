#pragma once

#include "engine/scene/Component.h"

// The seven days of an attendance reward.
class DaysPanel : public Component {
public:
    void ShowDaysPanel();
};
