/*
 * Checks the server's address once, then sends each request as a POST over a connection of its
 * own. Network errors and unreadable bodies become failure Answers instead of exceptions, so
 * callers tell them by status and error code.
 */
#include "backend/client/HttpTransport.h"

#include <httplib.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <csignal>
#include <regex>

#include "backend/Http.h"

namespace backend {

HttpTransport::HttpTransport(const std::string& address, std::chrono::milliseconds timeout) : timeout(timeout) {
    std::smatch parts;
    // Group 1 is the origin without a closing slash, group 2 the scheme and group 3 the host
    // without its port. A path, query or user name makes the match fail.
    if (!std::regex_match(address, parts, std::regex(R"(((https?)://(\[[0-9a-fA-F:]+\]|[\w.-]+)(:\d{1,5})?)/?)")))
        throw std::invalid_argument("a server's address looks like https://host:port, not " + address);
    origin = parts[1];
    // Has to match the whole host, so a longer name that merely begins with localhost is not
    // loopback.
    isLoopback = std::regex_match(parts[3].str(), std::regex(R"(localhost|127(\.\d{1,3}){3}|\[::1\])"));
    if (parts[2] == "http" && !isLoopback)
        throw std::invalid_argument("plain HTTP would expose your account: use https:// for " + address);
    std::signal(SIGPIPE, SIG_IGN);  // a server that hangs up is a failed request, not the end of the game
}

Answer HttpTransport::Send(const Request& request) {
    httplib::Client connection(origin);
    // The limit applies to connecting, reading and writing separately, so a request can take
    // longer than one timeout.
    connection.set_connection_timeout(timeout);
    connection.set_read_timeout(timeout);
    connection.set_write_timeout(timeout);
    connection.set_tcp_nodelay(true);
    if (!request.token.empty()) connection.set_bearer_token_auth(request.token);

    const auto result =
        connection.Post(Http::operationPrefix + request.operation, request.arguments.dump(), Http::contentType);
    if (!result) return Answer::Failure(Status::Unreachable, "NetworkError", httplib::to_string(result.error()));
    // A body that decodes counts whatever the HTTP status was. A proxy's own error page does not
    // decode, and gives a message such as "HTTP 502".
    if (auto answer = Http::Decode(result->body)) return std::move(*answer);
    return Answer::Failure(Status::Unavailable, "BadAnswer", "HTTP " + std::to_string(result->status));
}

bool HttpTransport::IsReachable() const {
    ifaddrs* interfaces = nullptr;
    // If the interfaces cannot be listed, the answer is true and the request itself has to find
    // out.
    if (isLoopback || getifaddrs(&interfaces) != 0) return true;
    bool isAnyUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        isAnyUp |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return isAnyUp;
}

}  // namespace backend
