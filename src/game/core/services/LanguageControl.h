#pragma once

#include <optional>
#include <unordered_map>

#include "engine/scene/Component.h"

// Holds the texts of the current language. The language file lists the languages in the order of their indices; each
// holds its texts itself or includes a folder of them.
class LanguageControl : public Component {
public:
    using Texts = std::unordered_map<std::string, std::string>;
    struct Language {
        std::string id;  // as the device names it
        Texts texts;
    };

    static void Describe(Schema<LanguageControl>& schema);
    static Ref<LanguageControl> Instance() { return InstanceOf<LanguageControl>(); }

    // Loads the language of the settings; every scene starts with it.
    void InitLC();
    // Loads the device's language and stores it as the setting, or else loads the first.
    void GetCurrentLanguage();
    void GetCurrentLanguageWithIndex(int index);
    // Fills allLangList, and leaves the last language as the current one.
    void GetAllLanguage();

    std::optional<std::string> GetCurrentLanguageText(const std::string& key) const;
    int GetLanguageIndex() const { return index_Language; }

    List<Language> allLangList;

private:
    std::string GameAsset = "language/language.xml";
    int index_Language = 0;
    const Texts* obj = nullptr;
};
