#pragma once

#include "game/core/ui/UI.h"
#include "game/run/CombatFX.h"

class Anim_FX;
class Animator;
class Button;
class Frame_Boss;
class Image;
class Slider;
class Text;
class Toggle;
class UIStatus;

// The screen of a run: sticks and buttons, clock and wave, the combo counter, the banners of remarkable hits and the
// auto-play switch. Every banner is also counted in the run log.
class UICOMBAT : public UI {
public:
    static void Describe(Schema<UICOMBAT>& schema);

    void RefeshWaveText();
    // The tower's text in place of the wave's.
    void ShowFloorText(int floor);
    void OnPause();
    void ToggleAutoControl(Toggle& toggle);
    void OpenChat();
    void OnFinishedHide() { node->Hide(); }

    void Restart_MainFX(MainFX type);
    void Restart_SideFX(SideFX type);
    void ClearAllFX();
    void Start_ButtonFX(ButtonFX index);
    void Stop_ButtonFX(ButtonFX index);

    void AddCombo();
    void ResetCombo();
    // The marks of a melee combo's normal and special blows.
    void ShowA(int indexCombo);
    void ShowB(int indexCombo);
    void ResetComboList();

    Ref<Frame_Boss> frame_Boss;
    Ref<Button> B_EVADE, B_Skill0, B_Skill1;
    Ref<Image> Cooldown_Evade, Cooldown_Skill0, Cooldown_Skill1;
    Ref<Image> ImageView_Charge;
    Ref<Toggle> toggle_Auto;
    Ref<UIStatus> uiStatus;

private:
    void OnShow() override;
    void OnFrame() override;

    Routine R_CountTime();
    void CountTime();
    void SetControls();
    void SetAutoToggle();
    Routine R_ComboTimer();

    Ref<Node> Joystick_Move, Joystick_Rotate, Frame_Attack, Frame_AttackSP;
    Ref<Image> img_Skill0, img_Skill1;
    List<Ref<Anim_FX>> anim_MainFX, anim_SideFX;
    List<Ref<Animator>> anim_ButtonFX;
    Ref<Node> Panel_Combo;
    Ref<Text> text_ComboRank, text_ComboString, text_Counter;
    Ref<Slider> slider_Combo;
    Ref<Animator> anim_UICombo;
    Ref<Node> Auto_Lock;
    Ref<Node> Frame_Combo;
    List<Ref<Node>> AList, BList;
    Ref<Text> cTime, cWave;

    int counter_Combo = 0;
    float resetTime = 3;  // a combo ends after this long without a hit
};
