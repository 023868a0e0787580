/*
 * Reads a language file into numbered languages and flattens the texts of each into one map when
 * it is first asked for. Plural forms share that map under keys made by FormKey, so FormsOf,
 * FormOf and CollectTexts must agree on the names of forms. An unknown rule is treated as "one" by
 * both FormsOf and FormOf.
 */
#include "game/core/services/LanguageFile.h"

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "engine/assets/Assets.h"

LanguageFile& LanguageFile::Named(const std::string& name) {
    static std::map<std::string, LanguageFile> files;
    // Tested first because the argument of emplace would read the file again even when the name is
    // present.
    if (!files.contains(name)) files.emplace(name, LanguageFile(name));
    return files.at(name);
}

LanguageFile::LanguageFile(const std::string& name) : folder(std::filesystem::path(name).parent_path()) {
    CollectLanguages(Assets::ReadXml(name));
}

void LanguageFile::CollectLanguages(const XmlElement& element) {
    // The position here is the language's index, which LanguageControl also stores as the setting,
    // so reordering the elements changes what a stored index means.
    if (element.name == "lang") languages.push_back(element);
    for (const XmlElement& child : element.children) CollectLanguages(child);
}

std::optional<int> LanguageFile::IndexOf(const std::string& id) const {
    for (int index = 0; index < Count(); ++index)
        if (languages[index].attributes["id"].AsText() == id) return index;
    return std::nullopt;
}

std::span<const std::string_view> LanguageFile::FormsOf(std::string_view rule) {
    // Static, since the returned span points into these arrays. The last entry is the form held by
    // the element's own text.
    static constexpr std::string_view one[] = {"one", "other"}, slavic[] = {"one", "few", "many"}, none[] = {"other"};
    if (rule == "slavic") return slavic;
    if (rule == "none") return none;
    return one;
}

std::string_view LanguageFile::FormOf(std::string_view rule, int count) {
    // Under "slavic", 21 gives "one", 3 and 22 give "few", and 0, 5, 11 and 13 give "many". The
    // sign is ignored.
    const int last = std::abs(count) % 10, lastTwo = std::abs(count) % 100;
    if (rule == "slavic") {
        if (last == 1 && lastTwo != 11) return "one";
        if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return "few";
        return "many";
    }
    if (rule == "none") return "other";
    return count == 1 ? "one" : "other";
}

const LanguageFile::Texts& LanguageFile::TextsOf(int index) {
    if (!loaded.contains(index)) {
        Texts texts;
        CollectTexts(languages[index], texts, PluralRuleOf(index));
        loaded[index] = std::move(texts);
    }
    // References handed out stay valid when other languages load, because std::map does not move
    // its entries.
    return loaded[index];
}

std::string LanguageFile::PluralRuleOf(int index) const {
    const Data* rule = languages[index].attributes.Find("plural");
    return rule ? rule->AsText() : "one";
}

void LanguageFile::CollectTexts(const XmlElement& parent, Texts& texts, std::string_view rule) const {
    const auto add = [&](const XmlElement& element, const std::string& key, const std::string& text) {
        // On a duplicate, emplace keeps the first text.
        if (!texts.emplace(key, text).second)
            Log::Error("{}: the key {} occurs twice in its language", element.attributes.where.ToText(), key);
    };
    for (const XmlElement& child : parent.children) {
        if (child.name == "object") {
            const std::string key = child.attributes["name"].AsText();
            add(child, key, child.text);
            // All forms but the last may be attributes: "one" and "few" for "slavic", and nothing
            // for "none".
            const std::span<const std::string_view> forms = FormsOf(rule), others = forms.first(forms.size() - 1);
            for (const Data::Member& member : child.attributes.Members()) {
                if (member.key == "name") continue;
                if (std::ranges::find(others, member.key) == others.end())
                    Log::Error("{}: {} is not a plural form that the rule \"{}\" gives in attributes",
                               member.value.where.ToText(), member.key, rule);
                else
                    add(child, FormKey(key, member.key), member.value.AsText());
            }
        } else if (child.name == "include") {
            // Paths start from the language file's folder even for an include within an included
            // file. For language/language.xml, the folder "en" means language/en.
            for (const std::string& file : Assets::Files(folder + "/" + child.attributes["folder"].AsText(), ".xml"))
                CollectTexts(Assets::ReadXml(file), texts, rule);
        }
    }
}
