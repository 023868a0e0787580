#pragma once

#include <filesystem>
#include <functional>

#include "device/Desktop.h"

namespace device {

// A desktop has no share dialog: the picture stays in a file, the text goes to the clipboard, and the player is told.
class Sharing {
public:
    Sharing(Desktop& desktop, std::filesystem::path folder) : desktop(desktop), folder(std::move(folder)) {}

    // Where to write a picture that is to be shared.
    std::filesystem::path PathFor(const std::string& fileName) const { return folder / fileName; }

    void Share(const std::filesystem::path& picture, const std::string& subject, const std::string& text) {
        desktop.CopyText(text);
        if (onShared) onShared(picture, subject);
    }

    // Tells the player where the picture is.
    std::function<void(const std::filesystem::path& picture, const std::string& subject)> onShared;

private:
    Desktop& desktop;
    std::filesystem::path folder;
};

}  // namespace device
