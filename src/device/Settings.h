#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace device {

// Addresses and ids that belong to an installation rather than to the game's rules. assets/device/settings.json names
// and explains them all; a settings.json in the profile may replace any of them.
class Settings {
public:
    // Throws one line that names the file at fault. The second file need not exist.
    Settings(const std::filesystem::path& defaults, const std::filesystem::path& overrides);

    // By its path in the file: "server", "pages.help", "charts.shop". An unknown name throws.
    const std::string& Get(const std::string& name) const;

private:
    std::map<std::string, std::string> values;
};

}  // namespace device
