#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/assets/Xml.h"

// The languages of a file, numbered in the order of its <lang> elements. Each holds <object name="KEY"> texts itself,
// or includes every file of a folder beside the language file with <include folder="en"/>.
//
// A text that follows a count gives its other plural forms as attributes: <object name="DAY" one="day">days</object>.
// The element's own text is the form that the language's rule (<lang plural="...">) calls its last.
class LanguageFile {
public:
    using Texts = std::unordered_map<std::string, std::string>;

    // The rules by which a count picks its form: "one" (1 apart from the rest), "slavic" (one, few and many, by the
    // last two digits) and "none" (a single form).
    static std::span<const std::string_view> FormsOf(std::string_view rule);
    static std::string_view FormOf(std::string_view rule, int count);
    // The key under which a form other than the last is kept.
    static std::string FormKey(const std::string& key, std::string_view form) { return key + "#" + std::string(form); }

    // Each file is read once, and each of its languages on first use.
    static LanguageFile& Named(const std::string& name);

    int Count() const { return languages.Count(); }
    // The language that the device calls by this name.
    std::optional<int> IndexOf(const std::string& id) const;
    // A key that occurs twice is logged.
    const Texts& TextsOf(int index);
    std::string PluralRuleOf(int index) const;

private:
    explicit LanguageFile(const std::string& name);

    void CollectLanguages(const XmlElement& element);
    void CollectTexts(const XmlElement& parent, Texts& texts, std::string_view rule) const;

    std::string folder;
    List<XmlElement> languages;
    std::map<int, Texts> loaded;
};
