// How requests and answers travel over HTTP: a POST to /v1/<operation> with the arguments as its JSON body and the
// token as a bearer token. Whatever the service answers comes back as the JSON body of an HTTP 200.
#pragma once

#include <optional>

#include "backend/Protocol.h"

namespace backend::Http {

inline constexpr char operationPrefix[] = "/v1/";
inline constexpr char healthPath[] = "/health";
inline constexpr char bearerPrefix[] = "Bearer ";
inline constexpr char statusHeader[] = "X-Zorvek-Status";  // repeats the answer's status, for logs and proxies
inline constexpr char contentType[] = "application/json";
inline constexpr std::size_t maxBodyBytes = 1024 * 1024;

// Nothing for a text that is not exactly one JSON object, or that is nested deeper than any request or answer is.
std::optional<Json> ParseObject(const std::string& text);

std::string Encode(const Answer& answer);
std::optional<Answer> Decode(const std::string& body);

}  // namespace backend::Http
