#pragma once

#include "backend/client/Transport.h"
#include "backend/service/Service.h"

namespace backend {

// Reaches a service that runs in this process.
class LocalTransport : public Transport {
public:
    explicit LocalTransport(Service& service) : service(service) {}

    Answer Send(const Request& request) override { return service.Handle(request); }

private:
    Service& service;
};

}  // namespace backend
