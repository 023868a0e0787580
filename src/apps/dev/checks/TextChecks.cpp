// The language file. There is no fallback, so a language must have every text that English has.
#include "apps/dev/Registry.h"
#include "base/Log.h"
#include "game/core/services/LanguageControl.h"

namespace {

constexpr int English = 0, LanguageCount = 16;

LanguageFile& File() {
    return LanguageFile::Named(LanguageControl::DefaultFile);
}

void CheckLanguages(Playthrough&) {
    if (File().Count() != LanguageCount) Log::Error("the language file must list {} languages", LanguageCount);
    const LanguageFile::Texts& english = File().TextsOf(English);
    for (int index = English + 1; index < File().Count(); ++index) {
        const LanguageFile::Texts& texts = File().TextsOf(index);
        if (texts.empty()) continue;  // not on offer
        for (const auto& [key, text] : english)
            if (!texts.contains(key)) Log::Error("language {} lacks the text {}", index, key);
        for (const auto& [key, text] : texts)
            if (!english.contains(key)) Log::Error("language {} has a text {} that English lacks", index, key);
    }
}

const Check languages("languages", "Each language that has texts has the same keys as English.", CheckLanguages);
const NameCheck keys(AssetKind::Text, [](const std::string& key) { return File().TextsOf(English).contains(key); });

}  // namespace
