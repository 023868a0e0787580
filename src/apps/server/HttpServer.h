#pragma once

#include <httplib.h>

#include <memory>

#include "backend/service/Service.h"

// Puts a service behind an address, as backend/Http.h describes. Each connection carries one request and has a thread
// to itself, so a slow or hostile visitor holds up nobody else. It writes one line for each request to standard output.
class HttpServer : private httplib::Server {
public:
    // Speaks HTTPS when it is given PEM files. Throws one line when they cannot be used.
    HttpServer(backend::Service& service, const std::string& certificateFile, const std::string& keyFile);

    // Port 0 takes any free one. Answers the port, or throws one line.
    int Bind(const std::string& host, int port);
    // Serves until Stop, and returns once every request that had begun is answered.
    void Run() { listen_after_bind(); }
    // From another thread.
    void Stop();

private:
    bool process_and_close_socket(socket_t handle) override;
    void OnOperation(const httplib::Request& request, httplib::Response& response);

    backend::Service& service;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tlsContext{nullptr, SSL_CTX_free};
};
