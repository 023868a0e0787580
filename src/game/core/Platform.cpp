/*
 * Builds the device services for one profile and connects the game to its backend, which is either
 * a service inside the game or a remote server. A request passes from the client through the fault
 * layer to the transport, and the local transport also notes whether storing failed. The
 * constructor depends on member order: the profile locates the settings, the settings may supply
 * the server, and the server picks the folder for preferences, credentials and store. Run then
 * delivers what the device parts have pending.
 */
#include "game/core/Platform.h"

#include "backend/client/Client.h"
#include "backend/client/FaultyTransport.h"
#include "backend/client/HttpTransport.h"
#include "backend/client/LocalTransport.h"
#include "base/Log.h"
#include "base/Random.h"
#include "device/LinuxDesktop.h"
#include "engine/assets/Assets.h"
#include "engine/time/Workers.h"

namespace {

constexpr const char* loginKey = "LOGIN";

std::unique_ptr<device::Desktop> MakeDesktop(const std::filesystem::path& folder, bool usesDesktop) {
    if (usesDesktop) return std::make_unique<device::LinuxDesktop>();
    if (folder.empty()) throw std::invalid_argument("a game without the desktop needs a profile folder of its own");
    return std::make_unique<device::Desktop>();
}

constexpr const char* databaseFile = "zorvek.db";

// Tells whether the service inside the game could store what its latest request asked.
class WatchedTransport : public backend::LocalTransport {
public:
    WatchedTransport(backend::Service& service, std::atomic<bool>& hasFailed)
        : LocalTransport(service), hasFailed(hasFailed) {}

    // A storage error raises the flag and a success lowers it. Other errors leave it alone, so a
    // refused request that follows a failed save does not hide that failure.
    backend::Answer Send(const backend::Request& request) override {
        backend::Answer answer = LocalTransport::Send(request);
        if (answer.errorCode == backend::storageErrorCode)
            hasFailed = true;
        else if (answer.IsSuccess())
            hasFailed = false;
        return answer;
    }

private:
    // Refers to Platform's flag. It is atomic because requests may run on a worker while the game
    // reads it.
    std::atomic<bool>& hasFailed;
};

void AskOnWorker(std::function<backend::Answer()> work, backend::Client::Callback done) {
    // Both closures share this answer, which therefore outlives the call: the work fills it in,
    // then done reads it.
    const auto answer = std::make_shared<backend::Answer>();
    Workers::Get().Post(Workers::Lane::InOrder, [=] { *answer = work(); }, [=] { done(*answer); });
}

}  // namespace

Platform::Platform(const std::filesystem::path& folder, const std::string& server, bool usesDesktop)
    : ownedDesktop(MakeDesktop(folder, usesDesktop)),
      desktop(*ownedDesktop),
      profile(folder),
      settings(Assets::PathOf("device/settings.json"), profile.config / "settings.json"),
      serverAddress(server.empty() ? settings.Get("server") : server),
      preferences(profile.FolderForServer(serverAddress) / "preferences.json"),
      credentials(desktop, profile.FolderForServer(serverAddress)),
      notifications(desktop),
      haptics(desktop),
      sharing(desktop, profile.cache),
      analytics(profile.data / "analytics.log"),
      store(Assets::PathOf("device/store.json"), profile.FolderForServer(serverAddress) / "practice-store.json") {
    Connect();
}

Platform::~Platform() {
    preferences.Save();
}

// Builds from the bottom up, since each layer refers to the one below. The members are declared in
// the same order, so destruction starts with the client and ends with the service.
void Platform::Connect() {
    if (serverAddress.empty()) {
        service = std::make_unique<backend::Service>(
            backend::Service::Options{.database = profile.data / databaseFile,
                                      .contentFolder = Assets::Root() / "service",
                                      .isWeekLocal = true,
                                      .drawSeed = static_cast<unsigned>(RandomStream(Random::Stream()).Bits())});
        for (const std::string& notice : service->database.Notices()) Log::Error("{}", notice);
        transport = std::make_unique<WatchedTransport>(*service, hasStorageFailed);
    } else {
        transport = std::make_unique<backend::HttpTransport>(serverAddress);
    }
    // Wraps either transport, so planned failures work with a server too.
    faults = std::make_unique<backend::FaultyTransport>(*transport, Workers::Stall);
    client = std::make_unique<backend::Client>(
        *faults,
        backend::Client::Host{.loadLogin = [this] { return credentials.Get(loginKey); },
                              .saveLogin = [this](const std::string& login) { credentials.Set(loginKey, login); },
                              .dispatch = AskOnWorker});
}

bool Platform::IsReachable() const {
    return client->IsReachable();
}

std::filesystem::path Platform::StorageFailure() const {
    // Only the local transport raises the flag, so with a server this path stays empty.
    return hasStorageFailed ? profile.data / databaseFile : std::filesystem::path();
}

backend::Service& Platform::LocalService() {
    if (!service) throw std::logic_error("this game uses the server " + serverAddress);
    return *service;
}

void Platform::Run(Phase phase) {
    // Delivers in one phase only, so that the results arrive once per pass and at a fixed point.
    if (phase != Phase::Input) return;
    notifications.ShowDue();
    adverts.Deliver();
    store.Deliver();
}
