#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "backend/client/Transport.h"

namespace backend {

// Stands in front of another transport so that tests and scripts can make things go wrong. Until a fault is planned
// it only passes requests on.
class FaultyTransport : public Transport {
public:
    enum class Effect {
        Fail,    // answered "503"; never reaches the service
        Expire,  // answered as an expired login; never reaches the service
        Hang,    // held up, then sent
        Lose,    // reaches the service, but its answer is lost on the way back
        Late     // given up on at once, as if it timed out; reaches the service only at DeliverLate
    };

    // Strikes the next request that it fits, once.
    struct Fault {
        Effect effect = Effect::Fail;
        std::vector<std::string> operations = {};  // none: any operation
        std::string subject = {};                  // a table, chart or other argument that the request must name
        double seconds = 0;                        // how long a hang lasts
    };

    // Holds the calling thread for some seconds, of the real or of a virtual clock.
    using Stall = std::function<void(double seconds)>;

    FaultyTransport(Transport& next, Stall stall) : next(next), stall(std::move(stall)) {}

    Answer Send(const Request& request) override;
    bool IsReachable() const override { return isOnline && next.IsReachable(); }

    void Plan(Fault fault);
    // Sends the requests that were held up by Late, oldest first, and drops their answers.
    void DeliverLate();
    void SetOnline(bool value) { isOnline = value; }

private:
    std::optional<Fault> TakeFaultFor(const Request& request);

    Transport& next;
    Stall stall;
    std::atomic<bool> isOnline = true;
    std::mutex mutex;
    std::vector<Fault> faults;
    std::vector<Request> late;
};

}  // namespace backend
