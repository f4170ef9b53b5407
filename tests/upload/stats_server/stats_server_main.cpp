// A statistics server on 127.0.0.1 for trying the game locally: prints every message it receives
// and acknowledges it (or answers as told).
//
//   vorlenk_stats_server [--port N] [--verdict TEXT | --silent]
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "stats_server/test_stats_server.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

int usage() {
    std::fputs("usage: vorlenk_stats_server [--port N] [--verdict TEXT | --silent]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long port = 8016;
    std::string verdict = "true";
    bool silent = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--port" && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) {
                return usage();
            }
        } else if (argument == "--verdict" && i + 1 < argc) {
            verdict = argv[++i];
        } else if (argument == "--silent") {
            silent = true;
        } else {
            return usage();
        }
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    using testing_support::TestStatsServer;
    std::optional<TestStatsServer> server;
    try {
        server.emplace(static_cast<std::uint16_t>(port));
    } catch (const std::runtime_error& error) {
        // A port already taken (another server running) is the usual cause.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    server->setReplier([&](const TestStatsServer::Message& message) -> std::optional<std::string> {
        std::printf("message: %s\n  fields:", message.text.c_str());
        for (const std::string& field : message.fields) {
            std::printf(" [%s]", field.c_str());
        }
        std::printf("\n  signature %s\n", message.signatureValid ? "valid" : "INVALID");
        if (silent) {
            std::fflush(stdout);
            return std::nullopt;
        }
        const std::string reply = message.fields.at(0) + "#" + verdict;
        std::printf("  reply: %s\n", reply.c_str());
        std::fflush(stdout);
        return reply;
    });
    std::printf("statistics server listening on 127.0.0.1:%u\n", server->port());
    std::fflush(stdout);
    while (!stopRequested) {
        pause();
    }
    return 0;
}
