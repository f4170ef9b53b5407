// One attempt of the statistics upload over real loopback UDP, the scrambling, and the worker
// threads' shutdown.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

#include "upload/stats_attempt.h"
#include "upload/stats_scramble.h"
#include "upload/upload_workers.h"
#include "upload_fixture.h"
#include "vorlenk/build_config.h"

using testing_support::TestStatsServer;

namespace {

using TransportTest = UploadFixture;

TEST(StatsScrambleTest, RoundTripsKeepsLengthAndRestartsTheCycle) {
    const std::string cases[] = {
        "001#017&ZUQ&ZUQ&460001234567890&860001234567890&desktop&480x800&001&3f",
        std::string("\x01\x02\x03\x04\x05\x06\x07", 7),  // wraps below zero
        "A", std::string(700, 'x'),                      // many turns of the cycle
    };
    for (const std::string& plain : cases) {
        std::string buffer = plain;
        EXPECT_EQ(upload::scrambleStatsText(buffer.data()), static_cast<int>(plain.size()));
        EXPECT_EQ(buffer.size(), plain.size());
        EXPECT_NE(buffer, plain);
        EXPECT_EQ(TestStatsServer::unscramble(buffer), plain);
    }
    // Every message starts at the first offset of the cycle.
    char one[] = "A";
    upload::scrambleStatsText(one);
    EXPECT_EQ(static_cast<unsigned char>(one[0]),
              static_cast<unsigned char>('A' - vorlenk::build::kStatsCycle[0]));
}

TEST_F(TransportTest, AReplyIsStoredWithItsLengthAndATerminatingZero) {
    server.replyWithVerdict("true");
    const SEND_REQUEST request = requestFor("003#017&ZUQ&ZUQ&&&2026-12-27&3&5&0-0&001&120&1&ab");
    REC_RESULT result;
    std::memset(result.data, 'z', sizeof result.data);

    EXPECT_EQ(upload::sendOneAttempt(request, result), 8);
    EXPECT_EQ(result.status, kUploadReplyArrived);
    EXPECT_EQ(result.len, 8);
    EXPECT_STREQ(result.data, "003#true");

    ASSERT_EQ(server.messageCount(), 1u);
    EXPECT_EQ(server.messages()[0].text, request.data);  // scrambled on the wire, whole
}

TEST_F(TransportTest, EveryAttemptSendsTheSameBytes) {
    const SEND_REQUEST request = requestFor("001#017&ZUQ&ZUQ&&&pc&480x800&001&9c");
    REC_RESULT result;
    upload::sendOneAttempt(request, result);
    upload::sendOneAttempt(request, result);
    ASSERT_TRUE(server.waitForMessages(2, kPatience));
    EXPECT_EQ(server.messages()[0].text, server.messages()[1].text);
    EXPECT_EQ(server.messages()[1].text, request.data);
}

TEST_F(TransportTest, SilenceFailsTheAttemptAndLeavesTheStatus) {
    const SEND_REQUEST request = requestFor("001#017&ZUQ&ZUQ&&&pc&480x800&001&9c");
    REC_RESULT result;
    result.status = 77;
    EXPECT_LT(upload::sendOneAttempt(request, result), 1);
    EXPECT_EQ(result.status, 77);
    EXPECT_EQ(result.len, 0);
    EXPECT_EQ(server.messageCount(), 1u);
}

TEST_F(TransportTest, ARepliesOfOrOverTheBufferSizeFillItWithoutOverflow) {
    for (const std::size_t size : {std::size_t{1024}, std::size_t{1500}}) {
        server.setReplier([size](const TestStatsServer::Message&) -> std::optional<std::string> {
            return std::string(size, 'r');
        });
        const SEND_REQUEST request = requestFor("003#x");
        auto result = std::make_unique<REC_RESULT>();
        EXPECT_EQ(upload::sendOneAttempt(request, *result), 1024);
        EXPECT_EQ(result->len, 1024);
        EXPECT_EQ(std::string(result->data, 1024), std::string(1024, 'r'));
    }
}

TEST_F(TransportTest, ADatagramFromAnotherSenderIsNotTakenForTheReply) {
    const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(stranger, 0);
    std::promise<void> forgedSent;
    server.setReplier([&](const TestStatsServer::Message& message) {
        sockaddr_in client{};
        client.sin_family = AF_INET;
        client.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        client.sin_port = htons(message.senderPort);
        const char forged[] = "001#true";
        sendto(stranger, forged, sizeof forged - 1, 0, reinterpret_cast<sockaddr*>(&client),
               sizeof client);
        forgedSent.set_value();
        return std::optional<std::string>();
    });
    REC_RESULT result;
    EXPECT_LT(upload::sendOneAttempt(requestFor("001#x"), result), 1);
    EXPECT_EQ(result.len, 0);
    forgedSent.get_future().wait();
    close(stranger);
}

TEST_F(TransportTest, AHostWithoutAnIPv4AddressFailsBeforeSending) {
    upload::setStatsEndpointForTesting("::1", server.port(), kTimeout);
    REC_RESULT result;
    result.status = 77;
    EXPECT_LT(upload::sendOneAttempt(requestFor("001#x"), result), 1);
    EXPECT_EQ(result.status, 77);
    EXPECT_EQ(server.messageCount(), 0u);
}

TEST(TransportWithoutServerTest, APortWithoutListenerFailsTheAttempt) {
    // Bind a port, then free it: nothing listens there afterwards.
    std::uint16_t port = 0;
    {
        TestStatsServer gone;
        port = gone.port();
    }
    upload::setStatsEndpointForTesting("127.0.0.1", port, std::chrono::milliseconds(100));
    REC_RESULT result;
    SEND_REQUEST request;
    std::strcpy(request.data, "001#x");
    request.len = 5;
    EXPECT_LT(upload::sendOneAttempt(request, result), 1);
    EXPECT_EQ(result.len, 0);
    upload::clearStatsEndpointForTesting();
}

TEST_F(TransportTest, ShutdownWakesAWaitingWorkerAndRefusesNewOnes) {
    // A receive time-out far longer than the test may take: only the wake-up can end the wait.
    upload::setStatsEndpointForTesting("127.0.0.1", server.port(), std::chrono::minutes(10));
    std::promise<int> attempt;
    auto& workers = upload::UploadWorkers::shared();
    ASSERT_TRUE(workers.start([&] {
        REC_RESULT result;
        attempt.set_value(upload::sendOneAttempt(requestFor("001#x"), result));
    }));
    ASSERT_TRUE(server.waitForMessages(1, kPatience));

    auto stopped = std::async(std::launch::async, [&] { workers.shutdown(); });
    ASSERT_EQ(stopped.wait_for(kPatience), std::future_status::ready);
    EXPECT_LT(attempt.get_future().get(), 1);
    EXPECT_TRUE(workers.stopping());
    EXPECT_FALSE(workers.start([] {}));
    EXPECT_TRUE(workers.waitUntilIdle(std::chrono::milliseconds(0)));
}

// A worker whose thread is still ending after its work (as one detaching from the Java VM does)
// until the shutdown has been asked for, and a little beyond.
std::promise<void> workerEnding;
std::atomic<bool> shutdownAsked{false};
std::atomic<bool> workerEnded{false};

struct SlowThreadEnd {
    ~SlowThreadEnd() {
        workerEnding.set_value();
        while (!shutdownAsked) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        workerEnded = true;
    }
};

TEST(UploadWorkersTest, ShutdownWaitsForAWorkerThatAnotherStartIsReaping) {
    auto& workers = upload::UploadWorkers::shared();
    ASSERT_TRUE(workers.start([] {
        thread_local SlowThreadEnd slowEnd;
        (void)slowEnd;
    }));
    workerEnding.get_future().wait();  // its work is done: the next start reaps it

    // A start from a thread that is no worker (the Java part's, say) takes the ending worker
    // to join it.
    std::promise<void> secondRan;
    std::thread trigger([&] { workers.start([&] { secondRan.set_value(); }); });
    secondRan.get_future().wait();

    shutdownAsked = true;
    workers.shutdown();
    EXPECT_TRUE(workerEnded) << "shutdown returned while a worker thread was still running";
    trigger.join();
}

}  // namespace
