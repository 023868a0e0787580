/*
 * Shows the stored settings as toggles and hands each change to a DBHelper setter at once, while
 * the settings table is sent once, on closing. Setting a toggle from code can call the same
 * handler as a tap, so isCatchingUp is raised around such code and TakeChange turns those calls
 * away. The language goes its own way: it asks first, then reloads the scene.
 */
#include "game/hub/account/UISETTING.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Platform.h"
#include "game/core/ui/PopControl.h"
#include "game/core/ui/UIStackManager.h"
#include "game/core/ui/WebViewManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/hub/UIManager.h"
#include "game/hub/widgets/ButtonEX.h"
#include "game/hub/widgets/ReviewPanel.h"

REGISTER_CLASS(UISETTING);

namespace {

const char* Flag(bool isOn) {
    return isOn ? "1" : "0";
}

// Low power shows the lowest level, and takes no choice.
void ShowLevel(const List<Ref<Toggle>>& toggles, int level, bool isLowPower) {
    for (int index = 0; index < toggles.Count(); ++index) {
        toggles[index]->SetInteractable(!isLowPower);
        // With level 2 and normal power only toggle 2 is on, and all can be used. In low power
        // toggle 0 is on and all are locked. The level passed in is not changed.
        toggles[index]->SetOn(index == (isLowPower ? 0 : level));
    }
}

}  // namespace

void UISETTING::Describe(Schema<UISETTING>& schema) {
    using S = UISETTING;
    schema.Extends<UI>()
        .Field("text_ID", &S::text_ID)
        .Field("toggle_LowPower", &S::toggle_LowPower)
        .Field("toggle_CameraEffect", &S::toggle_CameraEffect)
        .Field("toggle_SpecialEffect", &S::toggle_SpecialEffect)
        .Field("toggle_GraphicList", &S::toggle_GraphicList)
        .Field("toggle_FPSList", &S::toggle_FPSList)
        .Field("toggle_BGM", &S::toggle_BGM)
        .Field("toggle_SFX", &S::toggle_SFX)
        .Field("toggle_Notification", &S::toggle_Notification)
        .Field("toggle_Vibrate", &S::toggle_Vibrate)
        .Field("toggle_LangList", &S::toggle_LangList)
        .Field("ButtonEX_R", &S::ButtonEX_R)
        .Operation("LowPowerMode", &S::LowPowerMode)
        .Operation("CameraEffect", &S::CameraEffect)
        .Operation("SpecialEffect", &S::SpecialEffect)
        .Operation("Graphic", &S::Graphic)
        .Operation("FPS", &S::FPS)
        .Operation("BGM", &S::BGM)
        .Operation("SFX", &S::SFX)
        .Operation("Notification", &S::Notification)
        .Operation("Vibrate", &S::Vibrate)
        .Operation("Language", &S::Language)
        .Operation("R", &S::R)
        .Operation("PopHelp", &S::PopHelp);
}

void UISETTING::OnShow() {
    DBHelper& db = *SDB::dbHelper;
    text_ID->SetText(SDB::GetLang("PLAYER_ID") + "  " + SDB::inDate);
    // The flag has to be up before the first SetOn, or opening the screen would count as a change
    // and save the settings on closing.
    isCatchingUp = true;
    toggle_LowPower->SetOn(db.GetLowPowerMode());
    toggle_BGM->SetOn(db.GetBGM());
    toggle_SFX->SetOn(db.GetSFX());
    toggle_Notification->SetOn(db.GetNotification());
    toggle_Vibrate->SetOn(db.GetVibrate());
    isCatchingUp = false;
    ShowPictureSettings();
    ShowLanguage();
    ShowReviewButton();
}

void UISETTING::OnHide() {
    // Clears the flag as it reads it, so the table is sent at most once for each round of changes,
    // and not at all if the player only looked.
    if (std::exchange(isModified, false) && SDB::dbHelper) SDB::dbHelper->SetSettingTableAsync();
}

// Handlers ask this before they store anything. For a player's tap it marks the settings as
// modified and gives true; while the screen is catching up it gives false and leaves isModified as
// it was.
bool UISETTING::TakeChange() {
    isModified |= !isCatchingUp;
    return !isCatchingUp;
}

void UISETTING::ShowPictureSettings() {
    DBHelper& db = *SDB::dbHelper;
    // This method raises and lowers the flag itself, so calling it inside another such stretch
    // would end that one early. OnShow therefore calls it after its own.
    isCatchingUp = true;
    toggle_CameraEffect->SetInteractable(!db.GetLowPowerMode());
    toggle_CameraEffect->SetOn(db.GetCameraEffect());
    toggle_SpecialEffect->SetInteractable(!db.GetLowPowerMode());
    toggle_SpecialEffect->SetOn(db.GetSpecialEffect());
    SetToggleGraphic();
    SetToggleFPS();
    isCatchingUp = false;
}

void UISETTING::SetToggleGraphic() {
    DBHelper& db = *SDB::dbHelper;
    ShowLevel(toggle_GraphicList, db.GetGraphic(), db.GetLowPowerMode());
    // The setter gets the value just read, so the call is for its effect and not for a new choice.
    // It runs at each opening and after each switch of low power. SetToggleFPS does the same.
    db.SetGraphic(ToText(db.GetGraphic()));
}

void UISETTING::SetToggleFPS() {
    DBHelper& db = *SDB::dbHelper;
    ShowLevel(toggle_FPSList, db.GetFPS(), db.GetLowPowerMode());
    db.SetFPS(ToText(db.GetFPS()));
}

void UISETTING::ShowLanguage() {
    for (const Ref<Toggle>& toggle : toggle_LangList) {
        // The node's name is the language's number, which Language and Language_OK read back the
        // same way.
        const int language = ToInt(toggle->node->Name());
        toggle->node->GetInChildren<Text>()->SetText(DBHelper::GetLanguageString(language));
        // No catching-up flag is needed here, since Language ignores the toggle of the language
        // already in use.
        toggle->SetOn(language == SDB::dbHelper->GetLanguage());
    }
}

void UISETTING::ShowReviewButton() {
    ButtonEX_R->ShowButtonEX(SDB::dbHelper->GetMissionStatus(MissionGroup::Guide, GuideMission::Shop) >=
                             MissionState::Claimed);
    // The mark stays on the button until the review's reward is earned.
    ButtonEX_R->ShowMark(!ReviewPanel::IsRewardEarned());
}

void UISETTING::LowPowerMode(bool isOn) {
    if (!TakeChange()) return;
    // The mode is stored first, because ShowPictureSettings reads it back to lock or unlock the
    // toggles.
    SDB::dbHelper->SetLowPowerMode(Flag(isOn));
    ShowPictureSettings();
}

void UISETTING::CameraEffect(bool isOn) {
    if (TakeChange()) SDB::dbHelper->SetCameraEffect(Flag(isOn));
}

void UISETTING::SpecialEffect(bool isOn) {
    if (TakeChange()) SDB::dbHelper->SetSpecialEffect(Flag(isOn));
}

void UISETTING::Graphic(Toggle& toggle) {
    // When one level replaces another, the old toggle goes off as well. Testing IsOn first keeps
    // that call from storing the old level or marking a change. The node's tag holds the level as
    // text.
    if (toggle.IsOn() && TakeChange()) SDB::dbHelper->SetGraphic(toggle.node->Tag());
}

void UISETTING::FPS(Toggle& toggle) {
    if (toggle.IsOn() && TakeChange()) SDB::dbHelper->SetFPS(toggle.node->Tag());
}

void UISETTING::BGM(bool isOn) {
    if (TakeChange()) SDB::dbHelper->SetBGM(Flag(isOn));
}

void UISETTING::SFX(bool isOn) {
    if (TakeChange()) SDB::dbHelper->SetSFX(Flag(isOn));
}

void UISETTING::Notification(bool isOn) {
    if (TakeChange()) SDB::dbHelper->SetNotification(isOn);
}

void UISETTING::Vibrate(bool isOn) {
    if (TakeChange()) SDB::dbHelper->SetVibrate(Flag(isOn));
}

void UISETTING::Language(Toggle& toggle) {
    if (!toggle.IsOn() || ToInt(toggle.node->Name()) == SDB::dbHelper->GetLanguage()) return;
    // Kept for the answer, which comes after this call has ended; Language_OK reads the language's
    // number from it.
    toggle_tempLang = &toggle;
    SDB::POP->Ask(SDB::GetLang("NOTI_CHECK"), [this] { Language_OK(); }, [this] { Language_Cancel(); });
}

void UISETTING::Language_OK() {
    // The language is stored before the current scene loads again, so that the new screens come up
    // in it.
    SDB::dbHelper->SetLanguage(ToInt(toggle_tempLang->node->Name()));
    Scene::Load(Scene::CurrentName());
}

void UISETTING::R() {
    // The open screens close first, so that the review panel is not closed along with them.
    UIStackManager::Instance()->CloseAllStackUI();
    SDB::UM->reviewPanel->ShowRequestReview();
}

void UISETTING::PopHelp() {
    SDB::UM->frame_WebView->ShowWebView(Platform::Get().settings.Get("pages.help"));
}
