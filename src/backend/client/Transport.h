#pragma once

#include "backend/Protocol.h"

namespace backend {

// Carries requests to a service. Send may be called from several threads at once, blocks until the answer is in, and
// reports every failure as an answer.
class Transport {
public:
    virtual ~Transport() = default;

    virtual Answer Send(const Request& request) = 0;
    // Whether a request has any chance of arriving. Answers at once.
    virtual bool IsReachable() const { return true; }
};

}  // namespace backend
