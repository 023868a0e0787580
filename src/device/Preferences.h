#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace device {

// Small values that stay on this device, in one JSON file. Changes live in memory until Save.
class Preferences {
public:
    // A missing file holds nothing. A damaged one throws a line with its path, and is left as it is.
    explicit Preferences(std::filesystem::path file);

    bool Has(const std::string& key) const { return values.contains(key); }
    std::string GetText(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;

    void SetText(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value) { SetText(key, std::to_string(value)); }
    void Delete(const std::string& key);
    void DeleteAll();

    // Writes the file whole or not at all. A failure is logged and answers false; the next Save tries again.
    bool Save();

private:
    std::filesystem::path file;
    std::map<std::string, std::string> values;
    bool isChanged = false;
};

}  // namespace device
