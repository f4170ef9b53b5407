#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace upload {

// Where one attempt sends its datagram and how long it waits for the reply.
struct StatsEndpoint {
    std::string host;                            // host name to resolve (IPv4)
    std::optional<std::uint16_t> port;           // when set, replaces the request's port
    std::chrono::milliseconds receiveTimeout{};  // how long one attempt waits for the reply
};

// The endpoint in force: the build's statistics host, the request's port and 5 s, unless a test
// has pointed the upload elsewhere.
StatsEndpoint currentStatsEndpoint();

// Test-only: send to this host and port and wait this long for each reply. Production never
// calls these; the build settings hold there.
void setStatsEndpointForTesting(const std::string& host, std::uint16_t port,
                                std::chrono::milliseconds receiveTimeout);
void clearStatsEndpointForTesting();

}  // namespace upload
