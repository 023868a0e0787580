#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/Xml.h"

// The languages of a file, numbered in the order of its <lang> elements. Each holds <object name="KEY"> texts itself,
// or includes every file of a folder beside the language file with <include folder="en"/>.
class LanguageFile {
public:
    using Texts = std::unordered_map<std::string, std::string>;

    // Each file is read once, and each of its languages on first use.
    static LanguageFile& Named(const std::string& name);

    int Count() const { return languages.Count(); }
    // The language that the device calls by this name.
    std::optional<int> IndexOf(const std::string& id) const;
    // A key that occurs twice is logged.
    const Texts& TextsOf(int index);

private:
    explicit LanguageFile(const std::string& name);

    void CollectLanguages(const XmlElement& element);
    void CollectTexts(const XmlElement& parent, Texts& texts) const;

    std::string folder;
    List<XmlElement> languages;
    std::map<int, Texts> loaded;
};
