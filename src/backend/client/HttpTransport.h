#pragma once

#include <chrono>

#include "backend/client/Transport.h"

namespace backend {

// Reaches a shared server. Certificates are verified against the system's authorities, or the file that SSL_CERT_FILE
// names. Each request has a connection of its own, so none is ever sent twice over one that has gone stale.
class HttpTransport : public Transport {
public:
    // The default leaves the game the time to show its own retry pop-up.
    static constexpr std::chrono::milliseconds defaultTimeout{5000};

    // Throws one line unless the address is "https://host[:port]", or "http://" to this machine.
    explicit HttpTransport(const std::string& address, std::chrono::milliseconds timeout = defaultTimeout);

    Answer Send(const Request& request) override;
    // A server elsewhere needs a network interface that is up.
    bool IsReachable() const override;

private:
    std::string origin;
    bool isLoopback = false;
    std::chrono::milliseconds timeout;
};

}  // namespace backend
