#include "stats_server/test_stats_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "store/md5.h"
#include "vorlenk/build_config.h"

namespace testing_support {

TestStatsServer::TestStatsServer(std::uint16_t port) {
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    stopFd_ = eventfd(0, EFD_CLOEXEC);
    if (socket_ < 0 || stopFd_ < 0) {
        throw std::runtime_error("test statistics server: no socket");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const std::string reason = std::strerror(errno);
        close(socket_);
        close(stopFd_);
        throw std::runtime_error("test statistics server: cannot bind 127.0.0.1:" +
                                 std::to_string(port) + ": " + reason);
    }
    socklen_t length = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

TestStatsServer::~TestStatsServer() {
    const std::uint64_t one = 1;
    if (write(stopFd_, &one, sizeof one) != sizeof one) {
        std::terminate();  // the server thread could never be stopped
    }
    thread_.join();
    close(socket_);
    close(stopFd_);
}

void TestStatsServer::setReplier(Replier replier) {
    std::lock_guard<std::mutex> lock(mutex_);
    replier_ = std::move(replier);
}

void TestStatsServer::replyWithVerdict(const std::string& verdict) {
    setReplier([verdict](const Message& message) -> std::optional<std::string> {
        return message.fields.at(0) + "#" + verdict;
    });
}

std::vector<TestStatsServer::Message> TestStatsServer::messages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}

std::size_t TestStatsServer::messageCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_.size();
}

bool TestStatsServer::waitForMessages(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return arrived_.wait_for(lock, timeout, [&] { return messages_.size() >= count; });
}

std::string TestStatsServer::unscramble(const std::string& bytes) {
    constexpr std::size_t cycleLength = sizeof vorlenk::build::kStatsCycle;
    std::string text = bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) +
                                    vorlenk::build::kStatsCycle[i % cycleLength]);
    }
    return text;
}

std::vector<std::string> TestStatsServer::splitFields(const std::string& text) {
    std::vector<std::string> fields;
    const std::size_t hash = text.find('#');
    fields.push_back(text.substr(0, hash));
    if (hash == std::string::npos) {
        return fields;
    }
    std::size_t start = hash + 1;
    for (;;) {
        const std::size_t amp = text.find('&', start);
        fields.push_back(text.substr(start, amp - start));
        if (amp == std::string::npos) {
            return fields;
        }
        start = amp + 1;
    }
}

std::string TestStatsServer::expectedSignature(const std::vector<std::string>& fields) {
    std::string signed_text;
    for (std::size_t i = 0; i < 6 && i < fields.size(); ++i) {
        signed_text += fields[i];
    }
    return MD5(signed_text).toString().substr(0, 2);
}

TestStatsServer::Message TestStatsServer::decode(const std::string& datagram) const {
    Message message;
    message.text = unscramble(datagram);
    message.fields = splitFields(message.text);
    message.signatureValid =
        message.fields.size() > 6 && message.fields.back() == expectedSignature(message.fields);
    return message;
}

void TestStatsServer::serve() {
    pollfd watched[2] = {{socket_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    for (;;) {
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (watched[1].revents != 0) {
            return;
        }
        char buffer[2048];
        sockaddr_in sender{};
        socklen_t senderLength = sizeof sender;
        const ssize_t received = recvfrom(socket_, buffer, sizeof buffer, 0,
                                          reinterpret_cast<sockaddr*>(&sender), &senderLength);
        if (received < 0) {
            continue;
        }
        Message message = decode(std::string(buffer, static_cast<std::size_t>(received)));
        message.senderPort = ntohs(sender.sin_port);
        Replier replier;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            messages_.push_back(message);
            replier = replier_;
        }
        arrived_.notify_all();
        const std::optional<std::string> reply = replier ? replier(message) : std::nullopt;
        if (reply) {
            sendto(socket_, reply->data(), reply->size(), 0,
                   reinterpret_cast<const sockaddr*>(&sender), senderLength);
        }
    }
}

}  // namespace testing_support
