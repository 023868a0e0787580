#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

// The selected agent at a glance, with the buttons that lead to its level, rank, equipment and skills.
class CharacterMenu : public Component {
public:
    static void Describe(Schema<CharacterMenu>& schema);

    void InitCharacterMenu();
    static bool CheckUnlockButton(int index);

private:
    enum MenuButton { LevelButton, RankButton, FirstReserved, LastReserved, EquipmentButton, SkillButton };

    void OnCreate() override;
    void OnShow() override;
    void ShowStats();

    Ref<Image> img_Profile;
    Ref<Text> text_Name, text_LV, text_ATK, text_DEF, text_CRI, text_VITAL, text_ASPEED, text_MSPEED;
    Ref<Node> img_RankMark, img_Mark;
    List<Ref<Image>> img_EquipSlot, img_Skill;
    List<Ref<Button>> buttonList;
};
