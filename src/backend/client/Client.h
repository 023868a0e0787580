#pragma once

#include <functional>
#include <mutex>

#include "backend/client/Transport.h"

namespace backend {

// One player's connection to the service. It signs every request (see Requests.h) with the login token, and takes care
// of that token: a login's answer stores it on the device, logging out forgets it.
//
// It also numbers every row write that it sends, each higher than any before it from this device and than any that a
// read has shown stored (which keeps the order when the device's clock goes back). A write that gave up waiting may
// still arrive after the one that replaced it; by its lower number the service knows it for the older one.
class Client {
public:
    using Callback = std::function<void(const Answer&)>;

    // What the client needs of the program that it runs in.
    struct Host {
        // Keep the login between runs, somewhere safe. Called on any thread.
        std::function<std::string()> loadLogin = [] { return std::string(); };
        std::function<void(const std::string&)> saveLogin = [](const std::string&) {};
        // Runs `work` off the main thread, in the order of the calls, and later `done` on the main thread.
        std::function<void(std::function<Answer()> work, Callback done)> dispatch = [](auto work, auto done) {
            done(work());
        };
    };

    Client(Transport& transport, Host host) : transport(transport), host(std::move(host)) {}

    // Blocks until the answer is in: for worker threads. Never throws.
    Answer Send(Request request);
    // Returns at once; `done` runs on the main thread.
    void Send(Request request, Callback done);

    bool IsReachable() const { return transport.IsReachable(); }

private:
    std::string TokenFor(const Request& request);
    void StoreLogin(std::string access, std::string refresh);
    std::int64_t NextWriteSequence();
    void NoteStoredWriteSequence(const Answer& answer);

    Transport& transport;
    Host host;
    std::mutex mutex;
    bool isLoginLoaded = false;
    std::string accessToken;
    std::string refreshToken;
    std::int64_t lastWriteSequence = 0;
};

}  // namespace backend
