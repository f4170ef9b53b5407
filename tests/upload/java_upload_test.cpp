// The upload with the app's Java part in a real VM: the Java part's network notice starts the
// chain, the messages carry the Java part's texts, and workers that used Java detach again.
#include <chrono>

#include "engine/jni/jni_helper.h"
#include "engine/jni/jvm_test_support.h"
#include "upload/connect.h"
#include "upload/connect_jni.h"
#include "upload_chain_fixture.h"

using testing_support::TestStatsServer;

namespace {

constexpr char kHeader[] = "017&B77&com.zuq.vorlenk&460011234567890&860012345678901";
constexpr char kInstall[] =
    "001#017&B77&com.zuq.vorlenk&460011234567890&860012345678901&Linux amd64&480x800&001&9a";

class JavaUploadTest : public UploadChainTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(vorlenk::testing::startTestJvm(
            vorlenk::testing::javaPartJar(),
            {"-Dvorlenk.imei=860012345678901", "-Dvorlenk.imsi=460011234567890",
             "-Dvorlenk.businessID=B77", "-Dvorlenk.packageID=com.zuq.vorlenk",
             "-Dvorlenk.phoneType=Linux amd64", "-Dvorlenk.phoneResolution=480x800",
             "-Dvorlenk.simIsValid=1"},
            {{"com/zuq/vorlenk/VorLenk", "ConnectStateChangeHandle", "()V",
              reinterpret_cast<void*>(&Java_com_zuq_vorlenk_VorLenk_ConnectStateChangeHandle)}}));
        UploadChainTest::SetUp();  // the first run now takes the Java part's ids
    }
};

TEST_F(JavaUploadTest, TheNetworkNoticeSendsMessagesWithTheJavaPartsTexts) {
    addDay("2026-12-01", 3, 5, "1-0-0-0-0-0-0-0-0-0-0-2", 120, 1);
    // The first install reply names the daily type: the install message then goes out again,
    // built this time on the worker, which reaches Java through the bridge.
    int replies = 0;
    server.setReplier([&replies](const TestStatsServer::Message& message) {
        const std::string type = message.fields.at(0);
        return std::optional<std::string>(type == "001" && ++replies == 1 ? "003#true"
                                                                          : type + "#true");
    });
    const int javaThreads = vorlenk::testing::javaThreadCount();

    ASSERT_TRUE(
        engine::JniHelper::callStaticVoidMethod("com/zuq/vorlenk/VorLenk", "networkStateChanged"));
    ASSERT_TRUE(Connect::waitUntilUploadIdle(kPatience));

    const auto messages = server.messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, kInstall);
    EXPECT_EQ(messages[1].text, kInstall);
    EXPECT_EQ(messages[2].text, std::string("003#") + kHeader +
                                    "&2026-12-01&3&5&1-0-0-0-0-0-0-0-0-0-0-2&001&120&1&e4");
    EXPECT_EQ(isSend(), "1");
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 0);

    // Every worker has ended, and those the bridge attached to the VM are detached again.
    Connect::stopUpload();
    EXPECT_EQ(vorlenk::testing::javaThreadCount(), javaThreads);
}

}  // namespace
