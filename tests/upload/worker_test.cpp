// The worker of one statistics message, with a reply handler of the test's.
#include "upload/connect.h"
#include "upload_fixture.h"

namespace {

REC_RESULT recorded;
int handled = 0;

void recordResult(REC_RESULT* result) {
    recorded = *result;
    ++handled;
}

class WorkerTest : public UploadFixture {
protected:
    void SetUp() override {
        UploadFixture::SetUp();
        recorded = REC_RESULT();
        handled = 0;
    }
};

TEST_F(WorkerTest, NineSilentAttemptsEndWithNoReplyAndTheSameBytesEachTime) {
    SEND_REQUEST request = requestFor("003#x&y", "2026-12-01");
    request.callback = &recordResult;
    Connect::sendDataThreadFun(&request);

    EXPECT_EQ(handled, 1);
    EXPECT_EQ(recorded.status, kUploadNoReply);
    EXPECT_EQ(recorded.len, 0);
    EXPECT_STREQ(recorded.tag, "2026-12-01");
    const auto messages = server.messages();
    ASSERT_EQ(messages.size(), 9u);
    for (const auto& message : messages) {
        EXPECT_EQ(message.text, "003#x&y");
    }
}

TEST_F(WorkerTest, TheFirstAnsweredAttemptEndsTheWorkerWithTheReply) {
    int seen = 0;
    server.setReplier([&seen](const testing_support::TestStatsServer::Message&) {
        // Two silent attempts, then an answer.
        return ++seen < 3 ? std::optional<std::string>() : std::optional<std::string>("003#true");
    });
    SEND_REQUEST request = requestFor("003#x", "2026-12-02");
    request.callback = &recordResult;
    Connect::sendDataThreadFun(&request);

    EXPECT_EQ(handled, 1);
    EXPECT_EQ(recorded.status, kUploadReplyArrived);
    EXPECT_EQ(std::string(recorded.data, recorded.len), "003#true");
    EXPECT_STREQ(recorded.tag, "2026-12-02");
    EXPECT_EQ(server.messageCount(), 3u);
}

TEST(MsgEnCodeTest, ScramblesInPlaceAndKeepsTheLength) {
    char text[] = "001#017&ZUQ";
    EXPECT_EQ(Connect::msgEnCode(text), 11);
    EXPECT_EQ(testing_support::TestStatsServer::unscramble(std::string(text, 11)), "001#017&ZUQ");
}

}  // namespace
