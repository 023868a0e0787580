#pragma once

#include "game/core/ui/UI.h"

class Button;
class Entity_Character;
class Image;
class ScrollView;
class Text;
class Toggle;

// The roster, where agents are unlocked and one is highlighted. The highlighted one becomes the selected agent when the
// roster is left.
class CharacterSelect : public UI {
public:
    static void Describe(Schema<CharacterSelect>& schema);

    void SelectCharacter(Toggle& toggle);
    Task<> OnUnlock(Ref<Node> button);
    void ApplySelectedCharacter();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void RefreshCharacterSelect();
    void SetCharacter();
    void SetSummary();
    void SetScrollPosition();
    void RestartEffect(int agent);

    Ref<ScrollView> scrollRect;
    List<Ref<Toggle>> PlayerList;  // each named for its agent's index
    List<Ref<Entity_Character>> PlayerEntityList;
    Ref<Button> B_Detail;
    Ref<Image> img_Profile;
    Ref<Text> text_Name, text_LV, text_ATK, text_DEF, text_VITAL;
    int selectedCharacterIndex = 0;
};
