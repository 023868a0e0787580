#pragma once

#include "game/core/ui/UI.h"

class StackButton;
class Toggle;

// The hub's main menu. The tutorial unlocks its five buttons one by one; their keys are "BATTLE", "AGENT", "INVEN",
// "MISSION" and "SHOP".
class UIBOTTOM : public UI {
public:
    static void Describe(Schema<UIBOTTOM>& schema);
    static bool CheckUnlockButton(const std::string& key);

    void SetMarkButton(const std::string& key, bool isOn);
    // Announces a button that has just unlocked.
    void SetUnlockButton(const std::string& key);
    void ShowBottomGuideFX(const std::string& key);

    void CheckAgentUpgrde();
    void CheckNewUserEvent();
    // Sets the marks that follow from the missions, once for each visit to the hub.
    void OnCheckMission();

    Ref<StackButton> SB_Battle, SB_Agent, SB_Inven, SB_Mission, SB_Shop;
    OrderedMap<std::string, Ref<Toggle>> dicToggle;

private:
    void OnCreate() override;
    void OnStart() override;
    void CheckBattleMark();

    Ref<Node> SB_NewUser;
    bool isCheckMission = false;
};
