/*
 * Keeps a map of texts in memory and writes it out as one JSON object when asked. The changing
 * methods raise `isChanged` only for a real difference, and Save uses it to skip needless writes.
 */
#include "device/Preferences.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "device/Files.h"

namespace device {

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    if (!std::filesystem::exists(file)) return;
    try {
        // The values must all be JSON strings; a bare number throws here and counts as damage.
        nlohmann::json::parse(std::ifstream(file)).get_to(values);
    } catch (const std::exception&) {  // the parser's own words would quote the file, which may hold a secret
        throw std::runtime_error(file.string() + " is damaged or cannot be read: mend it or move it away");
    }
}

std::string Preferences::GetText(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const std::string text = GetText(key);
    int value = fallback;
    // from_chars leaves `value` alone when it finds no number or one too large for int, so the
    // fallback stands. "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Preferences::SetText(const std::string& key, const std::string& value) {
    // Has comes first so that a new key counts as a change even when its value is empty.
    isChanged |= !Has(key) || values[key] != value;
    values[key] = value;
}

void Preferences::Delete(const std::string& key) {
    isChanged |= values.erase(key) > 0;
}

void Preferences::DeleteAll() {
    isChanged |= !values.empty();
    values.clear();
}

bool Preferences::Save() {
    try {
        if (isChanged) WriteAtomically(file, nlohmann::json(values).dump(2) + "\n");
        // Reached only when the write did not throw. After a failure the flag stays set, which
        // gives both the answer and the retry. With nothing changed, the answer is true and the
        // file is not touched.
        isChanged = false;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return !isChanged;
}

}  // namespace device
