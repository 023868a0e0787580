#pragma once

#include "game/core/ui/UI.h"

class StackButton;

// The hub's bottom menu. Its buttons go by their names: "BATTLE", "AGENT", "MISSION", "INVEN" and "SHOP".
class UIBOTTOM : public UI {
public:
    void SetMarkButton(const std::string& name, bool isOn);
    void SetUnlockButton(const std::string& name);
    void ShowBottomGuideFX(const std::string& name);

    Ref<StackButton> SB_Mission;
};
