#pragma once

#include <atomic>
#include <memory>

#include "device/Adverts.h"
#include "device/Analytics.h"
#include "device/Credentials.h"
#include "device/Haptics.h"
#include "device/Notifications.h"
#include "device/Profile.h"
#include "device/Settings.h"
#include "device/Sharing.h"
#include "device/SignIn.h"
#include "device/Store.h"
#include "engine/Engine.h"

namespace backend {
class Client;
class FaultyTransport;
class Service;
class Transport;
}  // namespace backend

// Everything that the game asks of the device and of the backend, for one profile. Without the desktop it touches
// nothing outside that profile's folder: no keyring, notification, clipboard or browser.
class Platform : public System {
public:
    static Platform& Get() { return Engine::Use<Platform>(); }

    // An empty folder means the desktop's usual places, an empty server the one in the settings. Throws one line when
    // the profile is in use or one of its files is damaged.
    Platform(const std::filesystem::path& folder, const std::string& server, bool usesDesktop);
    ~Platform() override;

    bool IsReachable() const;
    // The game's own database file while its latest request failed to store anything, as on a full disk; else empty.
    std::filesystem::path StorageFailure() const;

    backend::Client& Client() { return *client; }
    // For tests and scripts: planned failures, and the service inside the game (which throws when a server is used).
    backend::FaultyTransport& Faults() { return *faults; }
    backend::Service& LocalService();

private:
    std::unique_ptr<device::Desktop> ownedDesktop;

public:
    device::Desktop& desktop;
    const device::Profile profile;
    const device::Settings settings;
    const std::string serverAddress;  // empty for the service inside the game
    device::Preferences preferences;
    device::Credentials credentials;
    device::Notifications notifications;
    device::Haptics haptics;
    device::Sharing sharing;
    device::Analytics analytics;
    device::Adverts adverts;
    device::Store store;
    device::SignIn signIn;

private:
    void Run(Phase phase) override;
    void Connect();

    std::unique_ptr<backend::Service> service;
    std::unique_ptr<backend::Transport> transport;
    std::atomic<bool> hasStorageFailed = false;
    std::unique_ptr<backend::FaultyTransport> faults;
    std::unique_ptr<backend::Client> client;
};
