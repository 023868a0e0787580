/*
 * Resolves colour names to paint. Override and Complete fill one table, differing in who wins a
 * clash, and Paint follows names through it until it reaches a # colour, applying marks on the way
 * back.
 */
#include "engine/model/Palette.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Read.h"

namespace {

constexpr int MaxAliases = 8;
constexpr Vec4 Darker{0.8f, 0.77f, 0.84f, 1};  // shadows lean towards violet, as a painter's do
constexpr float Lighter = 0.22f;

}  // namespace

void Palette::Override(const Data& colors) {
    if (colors.IsNull()) return;
    for (const Data& set : colors.AsList()) {
        const Data& named = set.IsText() ? Assets::Catalog("palettes").Get(set.AsText(), set.where) : set;
        for (const auto& [name, color] : named.Members()) entries[name] = color;
    }
}

void Palette::Complete(const Data& colors) {
    Palette defaults;
    defaults.Override(colors);
    // merge leaves names that are already present untouched.
    entries.merge(defaults.entries);
}

Vec4 Palette::Paint(const Data& color, int depth) const {
    const std::string text = color.AsText();
    const std::string name = text.substr(0, text.find_first_of("+-!"));
    Vec4 paint;
    if (name.starts_with('#')) {
        paint = Read<Color>(Data(name).At(color.where)).WithAlpha(0).ToVec4();
    } else {
        const auto entry = entries.find(name);
        // The depth limit also ends names that refer to each other in a circle.
        if (entry == entries.end() || depth > MaxAliases) color.Expected("a colour of the palette");
        paint = Paint(entry->second, depth + 1);
    }
    for (const char mark : text.substr(name.size())) {
        // Marks apply from left to right: "--" takes red down to 0.64 of itself, and "+" lifts 0.5
        // to 0.61.
        if (mark == '-') paint *= Darker;
        if (mark == '+') paint = glm::mix(paint, Vec4(1, 1, 1, paint.a), Lighter);
        if (mark == '!') paint.a = 1;
    }
    return paint;
}
