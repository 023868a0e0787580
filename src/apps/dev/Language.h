#pragma once

#include <span>
#include <string>

#include "game/core/services/LanguageFile.h"

// A language that the settings offer. The other entries of the language file have no texts.
struct Language {
    static std::span<const Language> Offered();
    static const Language& English() { return Offered().front(); }
    // Throws when no such language is offered.
    static const Language& Named(const std::string& id);
    static LanguageFile& File();

    int Index() const { return File().IndexOf(id).value(); }
    const LanguageFile::Texts& Texts() const { return File().TextsOf(Index()); }

    const char* id;
    const char* font;
};
