/*
 * Turns requests to the desktop into lines of text instead of acting on them, and maps a locale to
 * the name of a language. The methods append to the shared `record`, so its order is the order of
 * the calls, and nothing here empties it. LanguageOfLocale touches no state;
 * LinuxDesktop::Language feeds it from the environment.
 */
#include "device/Desktop.h"

namespace device {

void Desktop::ShowNotification(const std::string& title, const std::string& text) {
    record.push_back("notify " + title + ": " + text);
}

void Desktop::OpenInBrowser(const std::string& address) {
    record.push_back("open " + address);
}
void Desktop::CopyText(const std::string& text) {
    record.push_back("copy " + text);
}
void Desktop::KeepAwake(bool isOn) {
    record.push_back(isOn ? "awake on" : "awake off");
}
// The strength is not recorded, so calls that differ only in strength leave equal lines.
void Desktop::Rumble(int milliseconds, float) {
    record.push_back("rumble " + std::to_string(milliseconds));
}

std::string LanguageOfLocale(std::string_view locale) {
    // The first matching row wins, so the rows with a country must stay above plain "zh". Below
    // it, "zh_TW" would match "zh" first and come out as simplified Chinese.
    static constexpr std::pair<std::string_view, const char*> languages[] = {{"zh_TW", "ChineseTraditional"},
                                                                             {"zh_HK", "ChineseTraditional"},
                                                                             {"zh_MO", "ChineseTraditional"},
                                                                             {"zh", "ChineseSimplified"},
                                                                             {"ko", "Korean"},
                                                                             {"ja", "Japanese"},
                                                                             {"de", "German"},
                                                                             {"fr", "French"},
                                                                             {"pt", "Portuguese"},
                                                                             {"it", "Italian"},
                                                                             {"es", "Spanish"},
                                                                             {"id", "Indonesian"},
                                                                             {"vi", "Vietnamese"},
                                                                             {"tr", "Turkish"},
                                                                             {"th", "Thai"},
                                                                             {"ru", "Russian"},
                                                                             {"hi", "Hindi"}};
    // Cuts off the encoding and the modifier: "zh_TW.UTF-8" becomes "zh_TW", and `alone` becomes
    // "zh". Where a separator is missing, the find answers npos and substr keeps the whole text.
    const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view alone = withCountry.substr(0, withCountry.find('_'));
    // "zh_SG" has no row of its own and matches through `alone`. "en_US", "C" and the empty text
    // match nothing and fall through to English.
    for (const auto& [code, name] : languages)
        if (code == withCountry || code == alone) return name;
    return "English";
}

}  // namespace device
