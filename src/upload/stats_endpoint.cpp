#include "upload/stats_endpoint.h"

#include <mutex>

#include "vorlenk/build_config.h"

namespace upload {

namespace {

constexpr std::chrono::milliseconds kReceiveTimeout{5000};

// Never destroyed: upload workers may still read them while the process exits.
std::mutex& endpointMutex() {
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

std::optional<StatsEndpoint>& testEndpoint() {
    static auto* endpoint = new std::optional<StatsEndpoint>;
    return *endpoint;
}

}  // namespace

StatsEndpoint currentStatsEndpoint() {
    std::lock_guard<std::mutex> lock(endpointMutex());
    if (testEndpoint()) {
        return *testEndpoint();
    }
    return StatsEndpoint{vorlenk::build::kStatsHost, std::nullopt, kReceiveTimeout};
}

void setStatsEndpointForTesting(const std::string& host, std::uint16_t port,
                                std::chrono::milliseconds receiveTimeout) {
    std::lock_guard<std::mutex> lock(endpointMutex());
    testEndpoint() = StatsEndpoint{host, port, receiveTimeout};
}

void clearStatsEndpointForTesting() {
    std::lock_guard<std::mutex> lock(endpointMutex());
    testEndpoint().reset();
}

}  // namespace upload
