/*
 * Matches requests against a list of planned faults before they go on to the next transport. One
 * request uses up at most one fault, which decides whether it is answered here, delayed, sent
 * without its answer or kept for later. The mutex guards both lists but is not held during a stall
 * or a send, so other threads can go on meanwhile.
 */
#include "backend/client/FaultyTransport.h"

#include <algorithm>

namespace backend {
namespace {

// Searches nested values but not member names: {"row": {"table": "scores"}} names "scores", not
// "table". Only a whole string matches.
bool Names(const Json& value, const std::string& subject) {
    if (!value.is_structured()) return value == subject;
    return std::ranges::any_of(value, [&](const Json& member) { return Names(member, subject); });
}

bool Fits(const FaultyTransport::Fault& fault, const Request& request) {
    return (fault.operations.empty() || std::ranges::count(fault.operations, request.operation) > 0) &&
           (fault.subject.empty() || Names(request.arguments, fault.subject));
}

}  // namespace

Answer FaultyTransport::Send(const Request& request) {
    // Comes before the faults, so that a request made while offline does not use one up.
    if (!isOnline) return Answer::Failure(Status::Unreachable, "NetworkError", "The network is off");
    if (const auto fault = TakeFaultFor(request)) {
        switch (fault->effect) {
            case Effect::Fail: return Answer::Failure(Status::Unavailable, "Unavailable", "Planned failure");
            case Effect::Expire: return Answer::Failure(Status::Unauthorized, expiredLogin, "Planned expiry");
            // Leaves the switch for the normal send below, so the caller still gets the real
            // answer.
            case Effect::Hang: stall(fault->seconds); break;
            case Effect::Lose:
                next.Send(request);
                return Answer::Failure(Status::Unreachable, "NetworkError", "Planned loss of the answer");
            case Effect::Late: {
                const std::lock_guard lock(mutex);
                late.push_back(request);
                return Answer::Failure(Status::Unreachable, "NetworkError", "Planned time-out");
            }
        }
    }
    return next.Send(request);
}

void FaultyTransport::Plan(Fault fault) {
    const std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
}

void FaultyTransport::DeliverLate() {
    std::vector<Request> held;
    {
        const std::lock_guard lock(mutex);
        held.swap(late);
    }
    // Goes straight to the next transport, so neither planned faults nor isOnline apply to these
    // requests.
    for (const Request& request : held) next.Send(request);
}

std::optional<FaultyTransport::Fault> FaultyTransport::TakeFaultFor(const Request& request) {
    const std::lock_guard lock(mutex);
    // The earliest planned fault that fits wins. Planning the same fault twice strikes two
    // requests.
    const auto found = std::ranges::find_if(faults, [&](const Fault& fault) { return Fits(fault, request); });
    if (found == faults.end()) return std::nullopt;
    Fault fault = std::move(*found);
    faults.erase(found);
    return fault;
}

}  // namespace backend
