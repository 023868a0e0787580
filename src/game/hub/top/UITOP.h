#pragma once

#include "game/core/ui/UI.h"

// The hub's top bar.
class UITOP : public UI {
public:
    void SetMoney();
    void SetMarkMessage(bool isOn);
    void ShowToggles();
    void HideToggles();
};
