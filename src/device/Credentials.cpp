/*
 * Stores secrets in the keyring with a file as fallback, under one mutex.
 */
#include "device/Credentials.h"

namespace device {

// The folder in the prefix keeps profiles apart within one keyring.
Credentials::Credentials(Desktop& desktop, const std::filesystem::path& folder)
    : desktop(desktop), keyringPrefix(folder.string() + ":"), file(folder / "credentials.json") {}

std::string Credentials::Get(const std::string& key) {
    const std::lock_guard lock(mutex);
    // The file comes first: it only holds a value that is newer than the keyring's.
    return file.Has(key) ? file.GetText(key) : desktop.LoadSecret(keyringPrefix + key).value_or("");
}

bool Credentials::Set(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex);
    // Get prefers the file, so a copy left there would hide the value just stored in the keyring.
    if (desktop.StoreSecret(keyringPrefix + key, value))
        file.Delete(key);
    else
        file.SetText(key, value);
    return file.Save();
}

void Credentials::Delete(const std::string& key) {
    const std::lock_guard lock(mutex);
    // The value may be in either place, so both are cleared.
    desktop.DeleteSecret(keyringPrefix + key);
    file.Delete(key);
    file.Save();
}

}  // namespace device
