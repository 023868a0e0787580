/*
 * Carries out the requests through SDL, libnotify and libsecret. Notifications and the keyring
 * first ask HasSessionBus and give up quietly without one; the browser, clipboard, screen saver
 * and gamepads go straight to SDL. Failures do not throw: they are logged at debug level, answered
 * with false or nothing, or passed over. The three keyring methods share one schema and find an
 * entry by its "name" attribute, so they must agree on both.
 */
#include "device/LinuxDesktop.h"

#include <SDL.h>
#include <libnotify/notify.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

#include "base/Log.h"

namespace device {
namespace {

// Made at the first use and kept until the program ends. The initialisation of a local static is
// thread-safe, which matters as the keyring may be used from several threads.
const SecretSchema* KeyringSchema() {
    static const SecretSchema* const schema = secret_schema_new("game.zorvek.Credential", SECRET_SCHEMA_NONE, "name",
                                                                SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

// Without a session bus there is no keyring and nobody to show a notification, and asking could start a bus.
bool HasSessionBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // Either sign is enough: the variable, or a "bus" entry in the runtime folder. Passing `error`
    // makes a failed look-up count as no bus instead of throwing.
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error));
}

}  // namespace

void LinuxDesktop::ShowNotification(const std::string& title, const std::string& text) {
    // libnotify is initialised by the first notification that finds a bus; later ones see that it
    // is done. If that fails, the next notification tries again.
    if (!HasSessionBus() || !(notify_is_initted() || notify_init("Zorvek"))) return;
    NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    if (!notify_notification_show(notification, nullptr)) Log::Debug("The desktop shows no notifications");
    // Gives up this function's own reference, whether or not the notification was shown.
    g_object_unref(notification);
}

void LinuxDesktop::OpenInBrowser(const std::string& address) {
    // Anything but a web address could start some other program.
    const bool isWebAddress = address.starts_with("https://") || address.starts_with("http://");
    if (!isWebAddress || SDL_OpenURL(address.c_str()) != 0) Log::Debug("Cannot open {} in a browser", address);
}

void LinuxDesktop::CopyText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Debug("Cannot use the clipboard: {}", SDL_GetError());
}

void LinuxDesktop::KeepAwake(bool isOn) {
    isOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void LinuxDesktop::Rumble(int milliseconds, float strength) {
    // Scales to SDL's 16-bit range: 0.5 gives 32767 and 1 gives 65535. A strength outside 0 to 1
    // would not fit the type.
    const auto motor = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    // SDL finds a controller by instance id only while it is open, so joysticks that are not open
    // as gamepads are skipped.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
            SDL_GameControllerRumble(pad, motor, motor, milliseconds);
}

std::string LinuxDesktop::Language() const {
    // The usual order of precedence for messages. A variable that is set but empty counts as
    // unset, and the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
    return Desktop::Language();
}

bool LinuxDesktop::StoreSecret(const std::string& name, const std::string& value) {
    // The attributes are pairs of name and value, and the last nullptr ends the list. A failure
    // comes back as false, without its cause.
    return HasSessionBus() &&
           secret_password_store_sync(KeyringSchema(), SECRET_COLLECTION_DEFAULT, "Zorvek account", value.c_str(),
                                      nullptr, nullptr, "name", name.c_str(), nullptr);
}

std::optional<std::string> LinuxDesktop::LoadSecret(const std::string& name) {
    if (!HasSessionBus()) return std::nullopt;
    // No error is asked for, so a missing entry and a failed look-up both end as nullopt.
    gchar* found = secret_password_lookup_sync(KeyringSchema(), nullptr, nullptr, "name", name.c_str(), nullptr);
    if (!found) return std::nullopt;
    std::string value = found;
    // Copied first, because this wipes and frees the keyring's buffer. The returned string is
    // ordinary memory.
    secret_password_free(found);
    return value;
}

void LinuxDesktop::DeleteSecret(const std::string& name) {
    if (HasSessionBus()) secret_password_clear_sync(KeyringSchema(), nullptr, nullptr, "name", name.c_str(), nullptr);
}

}  // namespace device
