#include "apps/server/HttpServer.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "apps/server/Visit.h"
#include "backend/Http.h"
#include "base/Clock.h"
#include "base/Format.h"

using namespace backend;
using Handled = httplib::Server::HandlerResponse;

namespace {

constexpr int lengthRequired = 411;
constexpr int payloadTooLarge = 413;
constexpr int unsupportedMediaType = 415;

constexpr int visitNiceness = 5;

// The limit of open files bounds the number of threads.
class ThreadPerVisit : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> visit) override {
        const std::lock_guard lock(mutex);
        std::thread([this, visit = std::move(visit)] {
            // Below the database's one writing thread, which every save waits for.
            setpriority(PRIO_PROCESS, gettid(), visitNiceness);
            visit();
            OPENSSL_thread_stop();  // now, rather than while the program may already be ending
            const std::lock_guard lock(mutex);
            if (--running == 0) isIdle.notify_all();
        }).detach();
        ++running;
    }

    void shutdown() override {
        std::unique_lock lock(mutex);
        isIdle.wait(lock, [this] { return running == 0; });
    }

private:
    std::mutex mutex;
    std::condition_variable isIdle;
    int running = 0;
};

// The length of a body that is worth reading, or nothing. Two lengths would leave a proxy in front and this server to
// choose one each, and perhaps not the same.
std::optional<std::size_t> BodyLength(const httplib::Request& request) {
    if (request.get_header_value_count("Content-Length") != 1) return std::nullopt;
    const auto length = TryInt(request.get_header_value("Content-Length"));
    if (!length || *length < 0 || static_cast<std::size_t>(*length) > Http::maxBodyBytes) return std::nullopt;
    return *length;
}

// Only plain bodies of a known size are read: a compressed one could unpack to any size.
Handled RefuseUnfit(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "GET") return Handled::Unhandled;
    if (request.has_header("Content-Encoding") || request.has_header("Transfer-Encoding") ||
        request.get_header_value("Content-Type") != Http::contentType)
        response.status = unsupportedMediaType;
    else if (request.get_header_value_count("Content-Length") > 1)
        response.status = Status::BadRequest;
    else if (!BodyLength(request))
        response.status = request.has_header("Content-Length") ? payloadTooLarge : lengthRequired;
    else
        return Handled::Unhandled;
    return Handled::Handled;
}

// Never a header, a body or an unknown path: any of them may hold a secret.
void LogRequest(const httplib::Request& request, const httplib::Response& response) {
    const bool isAnswered = response.has_header(Http::statusHeader);
    fmt::print("{} {} {} {}\n", Clock::UtcNow().ToIso(), request.remote_addr.empty() ? "-" : request.remote_addr,
               isAnswered || request.path == Http::healthPath ? request.path : "-",
               isAnswered ? response.get_header_value(Http::statusHeader) : ToText(response.status));
    std::fflush(stdout);
}

// What went wrong inside is for the operator's log alone: a database's message may name its files, hosts and users.
Answer Withheld(const std::string& operation, Answer answer) {
    if (answer.status < Status::ServerError) return answer;
    fmt::print(stderr, "{} {} {}: {}\n", Clock::UtcNow().ToIso(), operation, answer.errorCode, answer.message);
    answer.message = answer.status == Status::Unavailable ? "The database is not available" : "The server failed";
    return answer;
}

std::string BearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(Http::bearerPrefix) ? header.substr(std::strlen(Http::bearerPrefix)) : "";
}

}  // namespace

HttpServer::HttpServer(Service& service, const std::string& certificateFile, const std::string& keyFile)
    : service(service) {
    if (!certificateFile.empty()) {
        tlsContext.reset(SSL_CTX_new(TLS_server_method()));
        if (!tlsContext || SSL_CTX_set_min_proto_version(tlsContext.get(), TLS1_2_VERSION) != 1 ||
            SSL_CTX_use_certificate_chain_file(tlsContext.get(), certificateFile.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(tlsContext.get(), keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
            throw std::runtime_error("cannot use the certificate " + certificateFile + " with the key " + keyFile);
    }
    new_task_queue = [] { return new ThreadPerVisit; };
    set_tcp_nodelay(true);
    set_socket_options([](socket_t handle) {  // the default would let a second server share the port unnoticed
        const int isOn = 1;
        setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn);
    });
    set_pre_routing_handler(RefuseUnfit);
    set_logger(LogRequest);
    // A database that answers may still refuse every write, as a full disk or a read-only file does.
    Get(Http::healthPath, [&service](const httplib::Request&, httplib::Response& response) {
        try {
            service.database.CheckWritable();
            response.status = Status::Ok;
            response.set_content("ok\n", "text/plain");
        } catch (const StorageError& error) {
            fmt::print(stderr, "zorvek-server: {}\n", error.what());
            response.status = Status::Unavailable;
            response.set_content("the database cannot be written\n", "text/plain");
        }
    });
    Post(std::string(Http::operationPrefix) + "([a-z]{1,16}\\.[a-zA-Z]{1,16})",
         [this](const httplib::Request& request, httplib::Response& response) { OnOperation(request, response); });
}

int HttpServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    ::listen(svr_sock_, SOMAXCONN);  // the library queues only five connections
    return bound;
}

void HttpServer::Stop() {
    while (!is_running()) std::this_thread::yield();  // a stop before Run has begun would be lost
    stop();
}

bool HttpServer::process_and_close_socket(socket_t handle) {
    Visit visit(handle, tlsContext.get());
    bool isClosed = false;
    return process_request(visit, /*close_connection=*/true, isClosed,
                           [&](httplib::Request& request) { visit.AllowBody(BodyLength(request).value_or(0)); });
}

void HttpServer::OnOperation(const httplib::Request& request, httplib::Response& response) {
    auto arguments = Http::ParseObject(request.body);
    const Answer answer =
        arguments ? Withheld(request.matches[1],
                             service.Handle({request.matches[1], std::move(*arguments), BearerToken(request)}))
                  : Answer::Failure(Status::BadRequest, "BadRequest", "The body is not a fit JSON object");
    response.set_header(Http::statusHeader, ToText(answer.status));
    response.set_content(Http::Encode(answer), Http::contentType);
}
