#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A statistics server for tests and local runs, on 127.0.0.1 only. It unscrambles each datagram
// with the build's cycle, splits it into its fields, checks the signature over type to IMEI, keeps
// what it received and answers as told: a text, or nothing.
class TestStatsServer {
public:
    struct Message {
        std::string text;                 // the unscrambled datagram
        std::vector<std::string> fields;  // type, then every "&"-separated field
        bool signatureValid = false;      // two lower-case hex digits of MD5(type..IMEI)
        std::uint16_t senderPort = 0;     // where the datagram came from (on 127.0.0.1)
    };

    // Given each message, the reply to send, or nothing to stay silent.
    using Replier = std::function<std::optional<std::string>(const Message&)>;

    // Binds 127.0.0.1 on the given port; 0 lets the system choose a free one.
    explicit TestStatsServer(std::uint16_t port = 0);
    ~TestStatsServer();
    TestStatsServer(const TestStatsServer&) = delete;
    TestStatsServer& operator=(const TestStatsServer&) = delete;

    std::uint16_t port() const { return port_; }

    // Replaces how the server answers (default: silence). Runs on the server's thread.
    void setReplier(Replier replier);

    // Answers every message with its own type, "#" and verdict (e.g. "003#true").
    void replyWithVerdict(const std::string& verdict);

    std::vector<Message> messages() const;
    std::size_t messageCount() const;

    // True once at least count messages arrived, false when the time ran out first.
    bool waitForMessages(std::size_t count, std::chrono::milliseconds timeout) const;

    // The signature a message must carry: the first two hex digits of MD5 over the six header
    // fields joined without separators.
    static std::string expectedSignature(const std::vector<std::string>& fields);

    // Splits an unscrambled message into type and fields.
    static std::vector<std::string> splitFields(const std::string& text);

    // Reverses the client's scrambling.
    static std::string unscramble(const std::string& bytes);

private:
    void serve();
    Message decode(const std::string& datagram) const;

    int socket_ = -1;
    int stopFd_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<Message> messages_;
    Replier replier_;
    std::thread thread_;
};

}  // namespace testing_support
