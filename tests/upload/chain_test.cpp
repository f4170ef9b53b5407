// The upload chain against the loopback server with a real save file: what each step sends, what
// each reply changes, and that no caller waits for the network.
#include <future>
#include <thread>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "store/db_util.h"
#include "upload/connect.h"
#include "upload_chain_fixture.h"

using testing_support::TestStatsServer;

namespace {

constexpr char kOpenPages[] = "1-0-0-0-0-0-0-0-0-0-0-2";

TEST_F(UploadChainTest, AFreshInstallSendsTheInstallThenEachDayAndEndsWithAnEmptyTable) {
    addDay("2026-12-01", 3, 5, kOpenPages, 120, 1);
    addDay("2026-12-02", 2, 7, "0-0-0-0-0-0-0-0-0-0-0-0", 45, 0);
    server.replyWithVerdict("true");

    Connect::sendDataToService();
    ASSERT_TRUE(Connect::waitUntilUploadIdle(kPatience));

    const auto messages = server.messages();
    ASSERT_EQ(messages.size(), 3u);
    // No Java part in this process: identity, phone type and resolution are empty.
    EXPECT_EQ(messages[0].text, "001#017&ZUQ&ZUQ&&&&&001&27");
    EXPECT_EQ(messages[1].text,
              "003#017&ZUQ&ZUQ&&&2026-12-01&3&5&1-0-0-0-0-0-0-0-0-0-0-2&001&120&1&05");
    EXPECT_EQ(messages[2].text,
              "003#017&ZUQ&ZUQ&&&2026-12-02&2&7&0-0-0-0-0-0-0-0-0-0-0-0&001&45&0&05");
    for (const auto& message : messages) {
        EXPECT_TRUE(message.signatureValid) << message.text;
    }
    EXPECT_EQ(isSend(), "1");
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 0);
}

TEST_F(UploadChainTest, OnlyAVerdictBeginningWithTrueDeletesTheRow) {
    markInstallSent();
    const struct {
        const char* reply;
        bool deletes;
    } cases[] = {
        {"003#false", false},     {"003", false},       {"003#TRUE", false},
        {"003#", false},          {"003#yes", false},   {"003#unknown", false},
        {"\x01\xff#true", false}, {"003#true\n", true}, {"003#truex", true},
    };
    for (const auto& c : cases) {
        addDay("2026-12-01", 3, 5, kOpenPages, 120, 1);
        const std::size_t before = server.messageCount();
        const std::string reply = c.reply;
        server.setReplier([reply](const TestStatsServer::Message&) { return reply; });

        Connect::sendDataToService();
        ASSERT_TRUE(Connect::waitUntilUploadIdle(kPatience));

        EXPECT_EQ(server.messageCount(), before + 1) << '"' << c.reply << '"';
        EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), c.deletes ? 0 : 1) << '"' << c.reply << '"';
        DBUtil::delEveryDayStaticstic("2026-12-01");
    }
    EXPECT_EQ(isSend(), "1");
}

TEST_F(UploadChainTest, AnInstallReplyToADailyMessageResendsTheSameRow) {
    markInstallSent();
    addDay("2026-12-01", 3, 5, kOpenPages, 120, 1);
    int replies = 0;
    server.setReplier([&replies](const TestStatsServer::Message&) -> std::optional<std::string> {
        return ++replies == 1 ? "001#true" : "003#true";
    });

    Connect::sendDataToService();
    ASSERT_TRUE(Connect::waitUntilUploadIdle(kPatience));

    const auto messages = server.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, messages[1].text);
    EXPECT_EQ(messages[0].fields.at(6), "2026-12-01");
    EXPECT_EQ(isSend(), "1");
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 0);
}

TEST_F(UploadChainTest, NoReplyMeansNineAttemptsAndNoChange) {
    addDay("2026-12-01", 3, 5, kOpenPages, 120, 1);

    Connect::sendDataToService();
    ASSERT_TRUE(Connect::waitUntilUploadIdle(kPatience));

    const auto messages = server.messages();
    ASSERT_EQ(messages.size(), 9u);
    for (const auto& message : messages) {
        EXPECT_EQ(message.text, messages[0].text);
    }
    EXPECT_EQ(isSend(), "0");
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 1);
}

TEST_F(UploadChainTest, NothingToSendSendsNothing) {
    markInstallSent();
    Connect::sendDataToService();  // isSend "1" and no day
    ASSERT_TRUE(lockedExec("delete from projectInfo"));
    addDay("2026-12-01", 3, 5, kOpenPages, 120, 1);
    Connect::sendDataToService();  // no install record
    EXPECT_TRUE(Connect::waitUntilUploadIdle(kPatience));
    EXPECT_EQ(server.messageCount(), 0u);
}

TEST_F(UploadChainTest, AnOverLongMessageIsNotSentAndTheLogKeepsItsFieldsPrivate) {
    std::vector<std::string> lines;
    auto previous = engine::setLogSink([&](engine::LogLevel, const std::string&,
                                           const std::string& text) { lines.push_back(text); });
    const std::string businessID(600, 'B');
    ASSERT_TRUE(lockedExec("update projectInfo set businessID='" +
                           DBUtil::DES_Encryption(KEY, businessID) + "'"));
    server.replyWithVerdict("true");

    Connect::sendDataToService();
    EXPECT_TRUE(Connect::waitUntilUploadIdle(kPatience));
    engine::setLogSink(previous);

    EXPECT_EQ(server.messageCount(), 0u);
    EXPECT_EQ(isSend(), "0");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not sent"), std::string::npos);
    EXPECT_EQ(lines[0].find("BBB"), std::string::npos);
}

TEST_F(UploadChainTest, AStepReturnsBeforeTheServerHasAnswered) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server.setReplier([released](const TestStatsServer::Message& message) {
        released.wait();
        return std::optional<std::string>(message.fields.at(0) + "#true");
    });

    Connect::sendDataToService();
    // The step is back while the server still holds its reply.
    ASSERT_TRUE(server.waitForMessages(1, kPatience));
    EXPECT_EQ(isSend(), "0");
    release.set_value();

    ASSERT_TRUE(Connect::waitUntilUploadIdle(kPatience));
    EXPECT_EQ(isSend(), "1");
}

TEST_F(UploadChainTest, TriggersFromSeveralThreadsAtOnceLeaveAConsistentStore) {
    for (const char* date : {"2026-12-01", "2026-12-02", "2026-12-03"}) {
        addDay(date, 3, 5, kOpenPages, 120, 1);
    }
    server.replyWithVerdict("true");
    std::vector<std::thread> triggers;
    for (int i = 0; i < 4; ++i) {
        triggers.emplace_back([] { Connect::sendDataToService(); });
    }
    for (std::thread& trigger : triggers) {
        trigger.join();
    }
    ASSERT_TRUE(Connect::waitUntilUploadIdle(kPatience));
    EXPECT_EQ(isSend(), "1");
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 0);
    // Chains may overlap and send a row twice, but every message is whole and signed.
    for (const auto& message : server.messages()) {
        EXPECT_TRUE(message.signatureValid) << message.text;
    }
}

TEST_F(UploadChainTest, StoppingEndsAWaitingWorkerWithoutTouchingTheStore) {
    // Replies would be waited for far longer than the test may take: only the stop ends the wait.
    upload::setStatsEndpointForTesting("127.0.0.1", server.port(), std::chrono::minutes(10));
    Connect::sendDataToService();
    ASSERT_TRUE(server.waitForMessages(1, kPatience));
    server.replyWithVerdict("true");  // too late: nobody is listening once stopped

    auto stopped = std::async(std::launch::async, [] { Connect::stopUpload(); });
    ASSERT_EQ(stopped.wait_for(kPatience), std::future_status::ready);
    EXPECT_TRUE(Connect::waitUntilUploadIdle(std::chrono::milliseconds(0)));

    Connect::sendDataToService();  // refused after the stop
    EXPECT_EQ(server.messageCount(), 1u);
    EXPECT_EQ(isSend(), "0");
}

}  // namespace
