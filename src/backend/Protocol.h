#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// What the client and the service say to each other, in-process or over HTTP.
namespace backend {

// Members keep their order: the game reads answers by their first member.
using Json = nlohmann::ordered_json;

// Seconds since 1970-01-01 00:00:00 UTC.
using UnixTime = std::int64_t;

namespace Status {
constexpr int Unreachable = 0;
constexpr int Ok = 200;
constexpr int Created = 201;
constexpr int NoContent = 204;
constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int Conflict = 409;
constexpr int Gone = 410;
constexpr int TooManyRequests = 429;
constexpr int ServerError = 500;
constexpr int Unavailable = 503;
}  // namespace Status

// The error code of a request whose login has run out, was replaced by another device's, or never existed.
inline constexpr char expiredLogin[] = "401";

// A row write's arguments carry its number under this member, and a read's answer the highest number stored in the rows
// that it read (see Client).
inline constexpr char writeSequenceMember[] = "writeSequence";

struct Request {
    std::string operation;
    Json arguments = Json::object();
    std::string token = {};  // filled in by the client
};

struct Answer {
    int status = Status::Ok;
    std::string errorCode = {};
    std::string message = "Success";
    Json value = Json::object();

    static Answer Success(Json value, int status = Status::Ok) { return {.status = status, .value = std::move(value)}; }
    static Answer Empty() { return {.status = Status::NoContent}; }
    static Answer Failure(int status, std::string errorCode, std::string message) {
        return {status, std::move(errorCode), std::move(message)};
    }

    bool IsSuccess() const { return status >= Status::Ok && status < 300; }
};

// A column travels with its type: {"S": "text"} or {"N": "12"}.
inline Json TaggedText(const std::string& text) {
    return {{"S", text}};
}
inline Json TaggedNumber(std::int64_t number) {
    return {{"N", std::to_string(number)}};
}

}  // namespace backend
