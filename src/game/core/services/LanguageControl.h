#pragma once

#include "engine/scene/Component.h"
#include "game/core/services/LanguageFile.h"

// Holds the texts of the current language, for SDB::GetLang and for widgets that have a key.
class LanguageControl : public Component {
public:
    static constexpr const char* DefaultFile = "language/language.xml";

    static void Describe(Schema<LanguageControl>& schema);
    static Ref<LanguageControl> Instance() { return InstanceOf<LanguageControl>(); }

    // Loads the language of the settings; every scene starts with it.
    void InitLC();
    // Loads the device's language and stores it as the setting, or else loads the first.
    void GetCurrentLanguage();
    void GetCurrentLanguageWithIndex(int index);
    // Fills allLangList, and leaves the last language's texts as the current ones.
    void GetAllLanguage();

    std::optional<std::string> GetCurrentLanguageText(const std::string& key) const;
    // The plural form for the count, or the key's own text when the language has no such form.
    std::optional<std::string> GetCountedText(const std::string& key, int count) const;
    int GetLanguageIndex() const { return index_Language; }

    List<const LanguageFile::Texts*> allLangList;

private:
    std::string GameAsset = DefaultFile;
    int index_Language = 0;
    const LanguageFile::Texts* obj = nullptr;
};
