#pragma once

#include "device/Desktop.h"

namespace device {

// The player's real desktop, through SDL, libnotify and libsecret. What a desktop lacks is skipped.
class LinuxDesktop : public Desktop {
public:
    void ShowNotification(const std::string& title, const std::string& text) override;
    void OpenInBrowser(const std::string& address) override;
    void CopyText(const std::string& text) override;
    void KeepAwake(bool isOn) override;
    void Rumble(int milliseconds, float strength) override;
    std::string Language() const override;

    bool StoreSecret(const std::string& name, const std::string& value) override;
    std::optional<std::string> LoadSecret(const std::string& name) override;
    void DeleteSecret(const std::string& name) override;
};

}  // namespace device
