// The player's settings. Those that are needed before the row is loaded also live in the device's preferences.
#include "engine/render/Renderer.h"
#include "game/core/Platform.h"
#include "game/core/services/LanguageControl.h"
#include "game/core/services/SoundManager.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/gateway/BackendManager.h"
#include "game/hub/UIManager.h"
#include "game/run/ui/ResultPanel.h"

namespace {

// A desktop counts as the middle of the three graphics tiers: 720 lines at the full frame rate.
constexpr const char* DefaultGraphic = "1";
// A level and not a rate: SetFPS turns "2" into 60.
constexpr const char* DefaultFPS = "2";
constexpr int LowPowerFrameRate = 25;
// The lines that the three graphics tiers draw.
constexpr int LowRenderHeight = 480, MiddleRenderHeight = 720, HighRenderHeight = 1080;

// The position is the language index that is saved under LANG and used in DeviceLanguages, where
// Spanish is 9 and Russian 14. Append new names at the end, or saved choices will point to other
// languages.
constexpr std::array LanguageNames{"ENGLISH",  "한국어",     "日本語",   "漢語",    "汉语",      "Deutsch",
                                   "Français", "Portuguese", "italiano", "Español", "Indonésia", "Tiếng Việt",
                                   "Türkçe",   "ภาษาไทย",    "русский",  "हिंदी"};

constexpr std::pair<std::string_view, int> DeviceLanguages[] = {
    {"Korean", 1},  {"Japanese", 2}, {"ChineseTraditional", 3}, {"ChineseSimplified", 4},
    {"Spanish", 9}, {"Russian", 14}};

device::Preferences& Preferences() {
    return Platform::Get().preferences;
}

}  // namespace

bool DBHelper::GetLowPowerMode() {
    return LoadDBtoBool(Table::SETTING, "LOWPOWER", "0");
}

// Stores the flag and nothing else. The render height and the frame rate follow it at the next
// SetGraphic and SetFPS.
void DBHelper::SetLowPowerMode(const std::string& value) {
    SaveDB(Table::SETTING, "LOWPOWER", value);
}

// Low power hides the player's choice without overwriting it, so the effect returns when the mode
// is switched off.
bool DBHelper::GetCameraEffect() {
    return !GetLowPowerMode() && LoadDBtoBool(Table::SETTING, "CAMERAFX", "1");
}

void DBHelper::SetCameraEffect(const std::string& value) {
    SaveDB(Table::SETTING, "CAMERAFX", value);
}

// Works like the camera effect, and is also off in BF stages whatever the player chose.
bool DBHelper::GetSpecialEffect() {
    return !GetLowPowerMode() && SDB::stageType != StageType::BF && LoadDBtoBool(Table::SETTING, "SPECIALFX", "1");
}

void DBHelper::SetSpecialEffect(const std::string& value) {
    SaveDB(Table::SETTING, "SPECIALFX", value);
}

int DBHelper::GetGraphic() {
    return LoadDBtoInt(Table::SETTING, "GRAPHIC", DefaultGraphic);
}

// The chosen tier is saved even when low power holds the picture at 480 lines. Any value other
// than "0" and "2" draws 720.
void DBHelper::SetGraphic(const std::string& value) {
    SaveDB(Table::SETTING, "GRAPHIC", value);
    Engine::Use<Renderer>().SetRenderHeight(value == "0" || GetLowPowerMode() ? LowRenderHeight
                                            : value == "2"                    ? HighRenderHeight
                                                                              : MiddleRenderHeight);
}

int DBHelper::GetFPS() {
    return LoadDBtoInt(Table::SETTING, "FPS", DefaultFPS);
}

void DBHelper::SetFPS(const std::string& value) {
    SaveDB(Table::SETTING, "FPS", value);
    // In low power each of the three levels runs at 25 instead of its own rate. A value outside
    // the three is saved but leaves the frame rate as it was.
    for (const auto& [level, rate] : {std::pair{"0", 20}, {"1", 30}, {"2", 60}})
        if (value == level) Engine::Use<Renderer>().SetFrameRate(GetLowPowerMode() ? LowPowerFrameRate : rate);
}

// Until the intro is READY the row may not be loaded, so the device's copy answers. Both places
// default to on.
bool DBHelper::GetSoundSetting(const std::string& key) {
    if (SDB::BM && SDB::BM->CheckIntroStatus(IntroStatus::READY)) return LoadDBtoBool(Table::SETTING, key, "1");
    return Preferences().GetText(key, "1") == "1";
}

// Writes both copies, because GetSoundSetting reads one before READY and the other after it; with
// one left out, the sound could change between the two.
void DBHelper::SetSoundSetting(const std::string& key, const std::string& value) {
    Preferences().SetText(key, value);
    Preferences().Save();
    SaveDB(Table::SETTING, key, value);
}

bool DBHelper::GetBGM() {
    return GetSoundSetting("BGM");
}

void DBHelper::SetBGM(const std::string& value) {
    SetSoundSetting("BGM", value);
    // Reads the setting back, so the sound manager gets the same answer here as from InitSound.
    SDB::SM->BGMisOn(GetBGM());
}

bool DBHelper::GetSFX() {
    return GetSoundSetting("SFX");
}

void DBHelper::SetSFX(const std::string& value) {
    SetSoundSetting("SFX", value);
    SDB::SM->SFXisOn(GetSFX());
}

// Applies the stored choices without saving anything, which makes it fit to be called again.
void DBHelper::InitSound() {
    SDB::SM->BGMisOn(GetBGM());
    SDB::SM->SFXisOn(GetSFX());
}

bool DBHelper::GetNotification() {
    return LoadDB(Table::SETTING, "NOTI", "1") == "1";
}

// Writes no column here; the change is left to the backend manager, while GetNotification reads
// NOTI.
void DBHelper::SetNotification(bool isOn) {
    SDB::BM->SetNoti(isOn);
}

bool DBHelper::GetVibrate() {
    return LoadDBtoBool(Table::SETTING, "VIBRATE", "1");
}

void DBHelper::SetVibrate(const std::string& value) {
    SaveDB(Table::SETTING, "VIBRATE", value);
}

// The setters above change the row in memory, and this sends the whole row at once. A failure has
// already been shown to the player when the error comes back.
Task<std::string> DBHelper::SetSettingTableAsync() {
    co_return co_await SaveTableOrReport(Table::SETTING) ? SDB::success : SDB::error;
}

// The first call takes the device's language and saves it. From then on the saved index counts,
// even if the device changes its language.
int DBHelper::GetLanguage() {
    if (!Preferences().Has("LANG")) SetLanguage(GetIndexFromLang(Platform::Get().desktop.Language()));
    return Preferences().GetInt("LANG");
}

void DBHelper::SetLanguage(int index) {
    Preferences().SetInt("LANG", index);
    Preferences().Save();
}

// Languages missing from the table fall back to 0, English, even when LanguageNames has them: a
// German device starts in English.
int DBHelper::GetIndexFromLang(const std::string& deviceLanguage) {
    for (const auto& [name, index] : DeviceLanguages)
        if (name == deviceLanguage) return index;
    return 0;
}

std::string DBHelper::GetLanguageString() {
    // Reads the preference directly, so unlike GetLanguage it does not pick the device's language
    // when none is saved.
    return GetLanguageString(Preferences().GetInt("LANG"));
}

std::string DBHelper::GetLanguageString(int index) {
    // Indices from 0 to 15 have a name; 16 or a negative one gives "ERROR" instead of reading
    // outside the array.
    return index >= 0 && index < std::ssize(LanguageNames) ? LanguageNames[index] : "ERROR";
}

const std::string& DBHelper::GetFont() const {
    // Languages past the end of the list share its last font: with five fonts, language 9 takes
    // the one at 4. The list must hold at least one.
    return FontList[std::min(LC->GetLanguageIndex(), FontList.Count() - 1)];
}

void DBHelper::SetScreenNeverSleep(bool isOn) {
    Platform::Get().desktop.KeepAwake(isOn);
}

// The panel is hidden before the routine starts, so that it is not in the picture.
void DBHelper::Share() {
    SDB::UM->resultPanel->node->Hide();
    StartRoutine("TakeSSAndShare", TakeSSAndShare());
}

Routine DBHelper::TakeSSAndShare() {
    // Keeps hold of the panel's node over the wait, since the result panel may be another one by
    // the time it is shown again.
    const Ref<Node> panel = SDB::UM->resultPanel->node;
    // Waits for the frame to end, so that Capture finds one drawn without the panel.
    co_await EndOfFrame();
    // The panel comes back even when the picture cannot be written.
    Guard([] {
        Platform& platform = Platform::Get();
        const std::filesystem::path picture = platform.sharing.PathFor("zorvek.png");
        // Without an attached renderer no new picture is taken, yet the sharing below still goes
        // ahead.
        if (Renderer& renderer = Engine::Use<Renderer>(); renderer.IsAttached()) renderer.Capture().SavePng(picture);
        const std::string title = SDB::GetLang("ZORVEK_TITLE");
        platform.sharing.Share(picture, title, title + "\r\n" + platform.settings.Get("storeLinks"));
    });
    if (panel) panel->Show();
}
