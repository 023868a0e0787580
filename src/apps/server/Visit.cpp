/*
 * Puts a byte budget and a time limit around one socket, with or without TLS. Reads go through a
 * fixed buffer and are charged to the allowance as the caller takes them, not as they arrive. Both
 * read and write hand their system call to Transfer, which repeats it and waits in poll in
 * between. Reads share the deadline set at construction, while a write starts one of its own.
 */
#include "apps/server/Visit.h"

#include <fcntl.h>
#include <netdb.h>
#include <openssl/err.h>
#include <poll.h>

namespace {

using std::chrono::steady_clock;

constexpr std::size_t maxHeaderBytes = 4096;
constexpr std::chrono::seconds timeLimit{5};  // for the whole request, and for each part of the answer

}  // namespace

Visit::Visit(socket_t handle, SSL_CTX* tlsContext)
    : handle(handle), requestDeadline(steady_clock::now() + timeLimit), allowance(maxHeaderBytes) {
    // Transfer looks at the clock only between attempts, so a blocking recv or SSL_read could
    // overrun the deadline.
    fcntl(handle, F_SETFL, O_NONBLOCK);
    if (!tlsContext) return;
    tls = SSL_new(tlsContext);
    if (!tls || SSL_set_fd(tls, handle) != 1)
        allowance = 0;
    else
        SSL_set_accept_state(tls);  // the first read shakes hands
}

Visit::~Visit() {
    if (tls) SSL_shutdown(tls);
    SSL_free(tls);
    close(handle);
}

ssize_t Visit::read(char* into, size_t size) {
    if (allowance == 0) return -1;
    if (unread.empty()) {
        const ssize_t count = Transfer(POLLIN, requestDeadline, [this]() -> ssize_t {
            return tls ? SSL_read(tls, buffer.data(), buffer.size()) : recv(handle, buffer.data(), buffer.size(), 0);
        });
        if (count <= 0) return -1;
        unread = {buffer.data(), static_cast<std::size_t>(count)};
    }
    // With 300 bytes unread, room for 200 and an allowance of 100, this takes 100. The other 200
    // stay in unread, so body bytes that arrived along with the headers are still there after
    // AllowBody.
    const std::size_t taken = unread.copy(into, std::min(size, allowance));
    unread.remove_prefix(taken);
    allowance -= taken;
    return static_cast<ssize_t>(taken);
}

ssize_t Visit::write(const char* from, size_t size) {
    const Deadline deadline = steady_clock::now() + timeLimit;
    for (std::string_view rest(from, size); !rest.empty();) {
        // rest does not change until an attempt succeeds, because SSL_write has to be repeated
        // with the same data after it asked to wait.
        const ssize_t count = Transfer(POLLOUT, deadline, [&]() -> ssize_t {
            return tls ? SSL_write(tls, rest.data(), static_cast<int>(rest.size()))
                       : send(handle, rest.data(), rest.size(), 0);
        });
        if (count <= 0) return -1;
        rest.remove_prefix(count);
    }
    return static_cast<ssize_t>(size);
}

ssize_t Visit::Transfer(short direction, Deadline deadline, const std::function<ssize_t()>& attempt) {
    while (true) {
        // SSL_get_error also looks at the thread's error queue, where an older error would be
        // mistaken for a failure of this attempt.
        ERR_clear_error();
        const ssize_t count = attempt();
        if (count > 0) return count;
        if (tls) {  // which may have to write in order to read, and the other way round
            const int need = SSL_get_error(tls, static_cast<int>(count));
            if (need != SSL_ERROR_WANT_READ && need != SSL_ERROR_WANT_WRITE) return -1;
            direction = need == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
        } else if (count == 0 || errno != EAGAIN) {
            return -1;
        }
        // Rounded up, so that 0.4 ms left still waits for 1 ms instead of counting as run out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        pollfd waiting{handle, direction, 0};
        if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0) return -1;
    }
}

void Visit::get_remote_ip_and_port(std::string& ip, int&) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    char host[NI_MAXHOST];
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (getpeername(handle, generic, &size) == 0 &&
        getnameinfo(generic, size, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0)
        ip = host;
}
