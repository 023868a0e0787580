#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace device {

// Everything that reaches outside the game's window and its own files. The base does none of it and only keeps a
// record, which is what tests and scripts get; a player gets LinuxDesktop.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void ShowNotification(const std::string& title, const std::string& text);
    virtual void OpenInBrowser(const std::string& address);
    virtual void CopyText(const std::string& text);
    virtual void KeepAwake(bool isOn);
    // Shakes the gamepads. `strength` runs from 0 to 1.
    virtual void Rumble(int milliseconds, float strength);
    // "English", "Korean", "ChineseTraditional" ...
    virtual std::string Language() const { return "English"; }

    // The keyring; safe on any thread. Storing answers false where none runs.
    virtual bool StoreSecret(const std::string& /*name*/, const std::string& /*value*/) { return false; }
    virtual std::optional<std::string> LoadSecret(const std::string& /*name*/) { return std::nullopt; }
    virtual void DeleteSecret(const std::string& /*name*/) {}

    // What was asked for, oldest first: "notify ZORVEK: FULL ENERGY", "open https://...", "copy ...", "awake on",
    // "rumble 60".
    std::vector<std::string> record;
};

// The name of the language of a locale such as "pt_BR" or "zh_TW.UTF-8"; "English" for one that the game does not know.
std::string LanguageOfLocale(std::string_view locale);

}  // namespace device
