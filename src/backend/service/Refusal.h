#pragma once

#include <stdexcept>

#include "backend/Protocol.h"

namespace backend {

// Thrown by an operation to turn a request down. Whatever its transaction did is undone.
struct Refusal : std::runtime_error {
    Refusal(int status, std::string errorCode, const std::string& message)
        : std::runtime_error(message), status(status), errorCode(std::move(errorCode)) {}

    static Refusal BadRequest(const std::string& message) { return {Status::BadRequest, "BadRequest", message}; }
    static Refusal NotFound(const std::string& what) { return {Status::NotFound, "NotFound", "No such " + what}; }

    int status;
    std::string errorCode;
};

}  // namespace backend
