/*
 * Reads two JSON files into one flat map of names and texts, the second laid over the first.
 * ReadFile does the flattening for both, and the constructor merges them one by one. Nothing
 * changes the map after that, so the references that Get answers last as long as the object.
 */
#include "device/Settings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace device {
namespace {

std::map<std::string, std::string> ReadFile(const std::filesystem::path& path) try {
    // flatten makes one entry for each innermost value, so {"pages": {"help": "x"}} gives
    // "/pages/help". The next lines turn that into "pages.help".
    const auto json = nlohmann::json::parse(std::ifstream(path), nullptr, true, /*ignore_comments=*/true).flatten();
    std::map<std::string, std::string> values;
    for (const auto& [pointer, value] : json.items()) {
        if (value.is_null()) continue;  // an empty group
        std::string name = pointer.substr(1);
        std::ranges::replace(name, '/', '.');
        // Throws for anything but a string, so numbers and booleans must be quoted in the file.
        value.get_to(values[name]);
    }
    return values;
} catch (const std::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
}

}  // namespace

Settings::Settings(const std::filesystem::path& defaults, const std::filesystem::path& overrides)
    : values(ReadFile(defaults)) {
    if (!std::filesystem::exists(overrides)) return;
    for (const auto& [name, value] : ReadFile(overrides)) {
        // An override can only replace what the defaults name, so a misspelt name stops the start
        // instead of being ignored.
        if (!values.contains(name)) throw std::runtime_error(overrides.string() + ": there is no setting " + name);
        values[name] = value;
    }
}

const std::string& Settings::Get(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) throw std::out_of_range("there is no setting " + name);
    return found->second;
}

}  // namespace device
