/*
 * Keeps the fixed table of offered languages and looks them up by their exact id, while the texts
 * stay in the language file that File() picks.
 */
#include "apps/dev/Language.h"

#include "game/core/services/LanguageControl.h"

std::span<const Language> Language::Offered() {
    // English() takes the first entry, so English has to stay at the front.
    static constexpr Language offered[] = {{"English", "latin"},
                                           {"Korean", "korean"},
                                           {"Japanese", "japanese"},
                                           {"ChineseTraditional", "traditional"},
                                           {"ChineseSimplified", "chinese"},
                                           {"Spanish", "chinese"},
                                           {"Russian", "chinese"}};
    return offered;
}

// The reference points into the static table and so stays valid for the whole run. Ids that were
// passed over are gathered only for the error text.
const Language& Language::Named(const std::string& id) {
    std::string known;
    for (const Language& language : Offered()) {
        if (language.id == id) return language;
        known += std::string(" ") + language.id;
    }
    throw std::invalid_argument("there is no language " + id + "; there are" + known);
}

LanguageFile& Language::File() {
    return LanguageFile::Named(LanguageControl::DefaultFile);
}
