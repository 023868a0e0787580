#include "game/core/services/LanguageFile.h"

#include "base/Log.h"
#include "engine/assets/Assets.h"

LanguageFile& LanguageFile::Named(const std::string& name) {
    static std::map<std::string, LanguageFile> files;
    if (!files.contains(name)) files.emplace(name, LanguageFile(name));
    return files.at(name);
}

LanguageFile::LanguageFile(const std::string& name) : folder(std::filesystem::path(name).parent_path()) {
    CollectLanguages(Assets::ReadXml(name));
}

void LanguageFile::CollectLanguages(const XmlElement& element) {
    if (element.name == "lang") languages.push_back(element);
    for (const XmlElement& child : element.children) CollectLanguages(child);
}

std::optional<int> LanguageFile::IndexOf(const std::string& id) const {
    for (int index = 0; index < Count(); ++index)
        if (languages[index].attributes["id"].AsText() == id) return index;
    return std::nullopt;
}

const LanguageFile::Texts& LanguageFile::TextsOf(int index) {
    if (!loaded.contains(index)) {
        Texts texts;
        CollectTexts(languages[index], texts);
        loaded[index] = std::move(texts);
    }
    return loaded[index];
}

void LanguageFile::CollectTexts(const XmlElement& parent, Texts& texts) const {
    for (const XmlElement& child : parent.children) {
        if (child.name == "object") {
            const std::string key = child.attributes["name"].AsText();
            if (!texts.emplace(key, child.text).second)
                Log::Error("{}: the key {} occurs twice in its language", child.attributes.where.ToText(), key);
        } else if (child.name == "include") {
            for (const std::string& file : Assets::Files(folder + "/" + child.attributes["folder"].AsText(), ".xml"))
                CollectTexts(Assets::ReadXml(file), texts);
        }
    }
}
