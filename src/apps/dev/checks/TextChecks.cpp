// The language file. There is no fallback, so a language must have every text that English has.
#include <optional>
#include <regex>
#include <set>

#include "apps/dev/Language.h"
#include "apps/dev/Registry.h"
#include "base/Log.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace {

constexpr int LanguageCount = 16;

// What code or a text widget reads in a text: placeholders such as {0}, and markup. A translation may reorder them.
std::multiset<std::string> MarksOf(const std::string& text) {
    static const std::regex mark(R"(\{[^}]*\}|\[/?color[^\]]*\])");
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), std::sregex_token_iterator()};
}

// The key that a plural form belongs to, or nothing for a key of its own.
std::optional<std::string> CountedKeyOf(const std::string& key) {
    const size_t mark = key.rfind('#');
    return mark == std::string::npos ? std::nullopt : std::optional(key.substr(0, mark));
}

// Each text that English gives plural forms must have every form of the language's rule, and no others.
void CheckPluralForms(const Language& language) {
    const LanguageFile::Texts& english = Language::English().Texts();
    const std::string rule = Language::File().PluralRuleOf(language.Index());
    const std::span<const std::string_view> forms = LanguageFile::FormsOf(rule);
    std::set<std::string> counted, wanted;
    for (const auto& [key, text] : english)
        if (const auto base = CountedKeyOf(key)) counted.insert(*base);
    for (const std::string& key : counted)
        for (const std::string_view form : forms.first(forms.size() - 1))
            wanted.insert(LanguageFile::FormKey(key, form));
    for (const std::string& key : wanted)
        if (!language.Texts().contains(key)) Log::Error("{} lacks the plural form {}", language.id, key);
    for (const auto& [key, text] : language.Texts()) {
        if (!CountedKeyOf(key)) continue;
        if (!wanted.contains(key))
            Log::Error("{} has a plural form {} that its rule \"{}\" or English lacks", language.id, key, rule);
        else if (MarksOf(text) != MarksOf(english.at(*CountedKeyOf(key))))
            Log::Error("{}: {} differs from English in its placeholders or markup", language.id, key);
    }
}

// Words that blanks set apart: Latin, Greek and Cyrillic letters. A Korean, Japanese or Chinese counter follows its
// number directly.
bool IsSpacedLetter(char32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= 0xC0 && code <= 0x52F);
}

// Code joins some texts to a name or a number ("Resonance " and a level), and a blank at the end keeps them apart.
bool LacksBlankAtEnd(const std::string& text, const std::string& english) {
    const std::u32string codes = Utf8::Decode(text);
    return !codes.empty() && ((english.starts_with(' ') && IsSpacedLetter(codes.front())) ||
                              (english.ends_with(' ') && IsSpacedLetter(codes.back())));
}

void CheckAgainstEnglish(const Language& language) {
    const LanguageFile::Texts& english = Language::English().Texts();
    for (const auto& [key, text] : english)
        if (!CountedKeyOf(key) && !language.Texts().contains(key)) Log::Error("{} lacks the text {}", language.id, key);
    for (const auto& [key, text] : language.Texts()) {
        if (CountedKeyOf(key)) continue;
        const auto source = english.find(key);
        if (source == english.end()) {
            Log::Error("{} has a text {} that English lacks", language.id, key);
            continue;
        }
        if (text.empty()) Log::Error("{}: {} is empty", language.id, key);
        if (MarksOf(text) != MarksOf(source->second))
            Log::Error("{}: {} differs from English in its placeholders or markup", language.id, key);
        if (LacksBlankAtEnd(text, source->second))
            Log::Error("{}: {} lacks a blank that English has at its start or end", language.id, key);
        // The skill grid cuts a perk's title at its colon.
        if (key.starts_with("SKILL_") && source->second.find(':') != std::string::npos &&
            text.find(':') == std::string::npos)
            Log::Error("{}: {} has lost the colon between skill and perk", language.id, key);
    }
}

void CheckGlyphs(const Language& language) {
    for (const bool isBold : {false, true}) {
        const Font& font = Font::Named(language.font, isBold);
        for (const auto& [key, text] : language.Texts())
            for (const char32_t code : Utf8::Decode(text))
                if (code != '\n' && !font.Has(code))
                    Log::Error("{}: no font has U+{:04X} of {}", language.id, static_cast<unsigned>(code), key);
    }
}

void CheckLanguages(Playthrough&) {
    if (Language::File().Count() != LanguageCount)
        Log::Error("the language file must list {} languages", LanguageCount);
    for (const Language& language : Language::Offered()) {
        CheckAgainstEnglish(language);
        CheckPluralForms(language);
        CheckGlyphs(language);
    }
}

const Check languages("languages", "Each language has the keys, placeholders and markup of English, and its glyphs.",
                      CheckLanguages);
const NameCheck keys(AssetKind::Text, [](const std::string& key) { return Language::English().Texts().contains(key); });

}  // namespace
