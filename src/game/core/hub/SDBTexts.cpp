// Text lookup for everybody.
#include "engine/ui/Text.h"
#include "game/core/hub/SDB.h"
#include "game/core/services/LanguageControl.h"
#include "game/data/facade/DBHelper.h"
#include "game/run/GameManager.h"
#include "game/run/LogManager.h"

std::string SDB::GetLang(const std::string& key) {
    return dbHelper->LC->GetCurrentLanguageText(key).value_or("");
}

// Only the font is set here. The caller still has to put the returned text into the widget, which
// must exist.
std::string SDB::GetLangWithUIText(const std::string& key, Ref<Text> text) {
    text->SetFont(dbHelper->GetFont());
    return GetLang(key);
}

std::string SDB::GetLangCount(const std::string& key, int count) {
    return dbHelper->LC->GetCountedText(key, count).value_or("");
}

// The index must be a resource's: its record holds the key of the title, and that key is then
// looked up in the current language.
std::string SDB::GetItemTitle(int index) {
    return GetLang(dbHelper->dicResources[index]->Title);
}

std::string SDB::GetItemTitle(int index, Ref<Text> text) {
    return GetLangWithUIText(dbHelper->dicResources[index]->Title, text);
}

std::string SDB::GetItemDesc(int index) {
    return GetLang(dbHelper->dicResources[index]->Desc);
}

std::string SDB::GetItemDesc(int index, Ref<Text> text) {
    return GetLangWithUIText(dbHelper->dicResources[index]->Desc, text);
}

// The type's name is part of the text key, so TIME looks up SUB-MISSION_TIME; renaming a member
// means renaming its key in the language data. A type without a name gives an empty text.
std::string SDB::GetSubMissionString(MissionType type, float value) {
    if (EnumName(type).empty()) return "";
    std::string goal = ToText(value);
    if (type == MissionType::TIME) goal += " s";
    if (type == MissionType::COMBO) goal += " HITS!";
    // Shows the running count before the goal, so this type needs a scene with a game manager,
    // unlike the others.
    if (type == MissionType::HIT) goal = fmt::format("{} / {}", GM->LM->tHIT_E, goal);
    return fmt::format("[ {} ] {}", goal, GetLang(fmt::format("SUB-MISSION_{}", EnumName(type))));
}
