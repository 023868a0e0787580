#pragma once

#include "engine/scene/Component.h"

// The days that are left of the two subscriptions.
class SubscriptionPanel : public Component {
public:
    void ShowDaysPanel();
};
