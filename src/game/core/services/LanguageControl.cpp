/*
 * Chooses a language, points obj at its texts and hands the UI a lookup into them. The stored
 * setting is tried first, then the device's language, then the first in the file.
 */
#include "game/core/services/LanguageControl.h"

#include "engine/ui/Ui.h"
#include "game/core/Platform.h"
#include "game/data/facade/DBHelper.h"

REGISTER_CLASS(LanguageControl);

void LanguageControl::Describe(Schema<LanguageControl>& schema) {
    schema.Field("GameAsset", &LanguageControl::GameAsset);
}

void LanguageControl::InitLC() {
    const int index = Get<DBHelper>()->GetLanguage();
    // A stored index outside the file's range, such as 5 with three languages, counts as no
    // choice.
    if (index >= 0 && index < LanguageFile::Named(GameAsset).Count())
        GetCurrentLanguageWithIndex(index);
    else
        GetCurrentLanguage();
}

void LanguageControl::GetCurrentLanguage() {
    const auto index = LanguageFile::Named(GameAsset).IndexOf(Platform::Get().desktop.Language());
    // Only a match is stored. Without one, language 0 is loaded and the setting stays as it was.
    if (index) Get<DBHelper>()->SetLanguage(*index);
    GetCurrentLanguageWithIndex(index.value_or(0));
}

void LanguageControl::GetCurrentLanguageWithIndex(int index) {
    obj = &LanguageFile::Named(GameAsset).TextsOf(index);
    index_Language = index;
    // The lookup reads obj at each call, so it follows later changes of obj.
    const auto lookup = [self = Ref(this)](const std::string& key) { return self->GetCurrentLanguageText(key); };
    Engine::Use<Ui>().SetLanguage(lookup, Get<DBHelper>()->GetFont());
}

void LanguageControl::GetAllLanguage() {
    LanguageFile& file = LanguageFile::Named(GameAsset);
    for (int index = 0; index < file.Count(); ++index) allLangList.push_back(obj = &file.TextsOf(index));
}

std::optional<std::string> LanguageControl::GetCurrentLanguageText(const std::string& key) const {
    if (!obj) return std::nullopt;
    const auto entry = obj->find(key);
    return entry == obj->end() ? std::nullopt : std::optional(entry->second);
}

std::optional<std::string> LanguageControl::GetCountedText(const std::string& key, int count) const {
    const LanguageFile& file = LanguageFile::Named(GameAsset);
    // Under the rule "one", a count of 1 looks for DAY#one. A count of 3 looks for DAY#other,
    // which is not kept under that key, and so falls back to DAY.
    const auto form = GetCurrentLanguageText(
        LanguageFile::FormKey(key, LanguageFile::FormOf(file.PluralRuleOf(index_Language), count)));
    return form ? form : GetCurrentLanguageText(key);
}
