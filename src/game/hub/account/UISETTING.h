#pragma once

#include "game/core/ui/UI.h"

class ButtonEX;
class Text;
class Toggle;

// The settings screen. A change takes effect at once, and the row is saved when the screen closes.
class UISETTING : public UI {
public:
    static void Describe(Schema<UISETTING>& schema);

    // Low power overrides the four picture settings without changing what is stored for them.
    void LowPowerMode(bool isOn);
    void CameraEffect(bool isOn);
    void SpecialEffect(bool isOn);
    // These two take the level from the toggle's tag.
    void Graphic(Toggle& toggle);
    void FPS(Toggle& toggle);

    void BGM(bool isOn);
    void SFX(bool isOn);
    void Notification(bool isOn);
    void Vibrate(bool isOn);
    // The toggle is named by its language's index.
    void Language(Toggle& toggle);
    void Language_OK();
    void Language_Cancel() { ShowLanguage(); }

    // Opens the review request.
    void R();
    void PopHelp();

private:
    void OnShow() override;
    void OnHide() override;
    void ShowPictureSettings();
    void SetToggleGraphic();
    void SetToggleFPS();
    void ShowLanguage();
    void ShowReviewButton();
    // Whether a toggle's change is the player's own, and not the screen's catching up. Notes it if so.
    bool TakeChange();

    Ref<Text> text_ID;
    Ref<Toggle> toggle_LowPower, toggle_CameraEffect, toggle_SpecialEffect;
    List<Ref<Toggle>> toggle_GraphicList, toggle_FPSList;  // low, medium, high
    Ref<Toggle> toggle_BGM, toggle_SFX, toggle_Notification, toggle_Vibrate;
    List<Ref<Toggle>> toggle_LangList;
    Ref<ButtonEX> ButtonEX_R;
    Ref<Toggle> toggle_tempLang;  // awaits its confirmation
    bool isCatchingUp = false;
    bool isModified = false;
};
