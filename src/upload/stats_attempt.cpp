#include "upload/stats_attempt.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include "upload/stats_endpoint.h"
#include "upload/stats_scramble.h"
#include "upload/upload_workers.h"

namespace upload {

namespace {

// The last IPv4 address the resolver gives for the host, if any.
std::optional<sockaddr_in> resolveLastIPv4(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* answer = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &answer) != 0) {
        return std::nullopt;
    }
    std::optional<sockaddr_in> last;
    for (addrinfo* entry = answer; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addrlen >= sizeof(sockaddr_in)) {
            sockaddr_in address;
            std::memcpy(&address, entry->ai_addr, sizeof address);
            last = address;
        }
    }
    freeaddrinfo(answer);
    return last;
}

class SocketCloser {
public:
    explicit SocketCloser(int fd) : fd_(fd) {}
    ~SocketCloser() { close(fd_); }
    SocketCloser(const SocketCloser&) = delete;
    SocketCloser& operator=(const SocketCloser&) = delete;

private:
    int fd_;
};

// Waits for the socket to become readable, or for the upload to shut down. True when readable.
bool waitReadable(int fd, std::chrono::milliseconds timeout) {
    const int wakeFd = UploadWorkers::shared().wakeDescriptor();
    pollfd watched[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const nfds_t count = wakeFd >= 0 ? 2 : 1;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int ready =
            poll(watched, count, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0 || (count == 2 && watched[1].revents != 0)) {
            return false;
        }
        return (watched[0].revents & (POLLIN | POLLERR)) != 0;
    }
}

}  // namespace

int sendOneAttempt(const SEND_REQUEST& request, REC_RESULT& result) {
    const StatsEndpoint endpoint = currentStatsEndpoint();
    std::optional<sockaddr_in> address = resolveLastIPv4(endpoint.host);
    if (!address) {
        return 0;
    }
    address->sin_port =
        htons(endpoint.port ? *endpoint.port : static_cast<std::uint16_t>(request.port));

    // A fresh copy per attempt, so that every attempt sends the same scrambled bytes.
    char copy[sizeof request.data] = {};
    std::memcpy(copy, request.data, sizeof copy - 1);

    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        std::puts("failed to create socket");
        result.status = kUploadSocketFailed;
        return -1;
    }
    SocketCloser closer(fd);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        std::puts("failed to connect socket");
        result.status = kUploadSocketFailed;
        return -1;
    }
    scrambleStatsText(copy);

    const auto timeout = endpoint.receiveTimeout;
    timeval receiveTimeout{};
    receiveTimeout.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    receiveTimeout.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &receiveTimeout, sizeof receiveTimeout);

    const std::size_t length = std::min<std::size_t>(request.len > 0 ? request.len : 0,
                                                     strnlen(request.data, sizeof copy - 1));
    const ssize_t sent = length > 0 ? send(fd, copy, length, MSG_NOSIGNAL) : 0;
    if (sent < 1) {
        result.status = kUploadSendFailed;
        return -2;
    }

    if (!waitReadable(fd, timeout)) {
        return 0;
    }
    const ssize_t received = recv(fd, result.data, sizeof result.data, MSG_DONTWAIT);
    if (received < 1) {
        return 0;
    }
    if (static_cast<std::size_t>(received) < sizeof result.data) {
        result.data[received] = '\0';
    }
    result.len = static_cast<std::int32_t>(received);
    result.status = kUploadReplyArrived;
    return static_cast<int>(received);
}

}  // namespace upload
