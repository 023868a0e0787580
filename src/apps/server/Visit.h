#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <array>
#include <chrono>

// One connection, plain or TLS, that may send only so many bytes and take only so long. The HTTP library by itself
// would go on reading an endless header, or one that arrives a byte a second.
class Visit : public httplib::Stream {
public:
    // Takes the socket over. Without a context it speaks plain HTTP.
    Visit(socket_t handle, SSL_CTX* tlsContext);
    Visit(const Visit&) = delete;
    ~Visit() override;

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* into, size_t size) override;
    ssize_t write(const char* from, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return handle; }

    // Call when the headers are in.
    void AllowBody(std::size_t size) { allowance = size; }

private:
    using Deadline = std::chrono::steady_clock::time_point;

    // Repeats a read or a write on the non-blocking socket until it moves something, fails or runs out of time.
    ssize_t Transfer(short direction, Deadline deadline, const std::function<ssize_t()>& attempt);

    socket_t handle;
    SSL* tls = nullptr;
    Deadline requestDeadline;
    std::size_t allowance;
    std::array<char, 4096> buffer;
    std::string_view unread;
};
