#pragma once

#include <mutex>

#include "device/Desktop.h"
#include "device/Preferences.h"

namespace device {

// Secrets of one profile: in the desktop's keyring, or where none runs, in a file that only its owner can read.
// Safe on any thread; every change is written at once.
class Credentials {
public:
    Credentials(Desktop& desktop, const std::filesystem::path& folder);

    // The empty text when there is none.
    std::string Get(const std::string& key);
    // False when it could be stored nowhere.
    bool Set(const std::string& key, const std::string& value);
    void Delete(const std::string& key);

private:
    Desktop& desktop;
    std::string keyringPrefix;
    std::mutex mutex;
    Preferences file;
};

}  // namespace device
