// The texts of statistics messages: fields, signature, size limits, and the reply splitter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "store/db_util.h"
#include "store/md5.h"
#include "upload/stats_message.h"

namespace {

TEST(StatsMessageTest, HeaderAndSignatureTextFromFixedIdentity) {
    const upload::MessageHeader header = upload::buildMessageHeader(
        "001", "017", "B77", "com.zuq.vorlenk", "460011234567890", "860012345678901");
    EXPECT_EQ(header.text, "001#017&B77&com.zuq.vorlenk&460011234567890&860012345678901");
    EXPECT_EQ(header.signatureText, "001017B77com.zuq.vorlenk460011234567890860012345678901");

    std::string install = header.text;
    upload::appendMessageFields(install, {"Linux amd64", "480x800", "001"});
    EXPECT_EQ(install + "&" + upload::messageSignature(header.signatureText),
              "001#017&B77&com.zuq.vorlenk&460011234567890&860012345678901"
              "&Linux amd64&480x800&001&9a");
}

TEST(StatsMessageTest, SignatureIsTheFirstTwoDigitsOfTheDigest) {
    EXPECT_EQ(MD5Encode(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5Encode("003017B77com.zuq.vorlenk460011234567890860012345678901"),
              "e4cfd3a3c20ebeaa8a1aa989a4abe27e");
    EXPECT_EQ(upload::messageSignature("001017ZUQZUQ"), "27");
    EXPECT_EQ(upload::messageSignature("003017ZUQZUQ"), "05");
}

TEST(StatsMessageTest, ATextOverItsLimitIsRefusedWithOneLineThatHidesTheFields) {
    std::vector<std::string> lines;
    auto previous = engine::setLogSink([&](engine::LogLevel, const std::string&,
                                           const std::string& text) { lines.push_back(text); });
    const std::string secret(600, 'S');
    EXPECT_TRUE(upload::fitsStatsLimit(std::string(511, 'x'), 511, "message", "001"));
    EXPECT_FALSE(upload::fitsStatsLimit("001#" + secret, 511, "message", "001"));
    engine::setLogSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not sent"), std::string::npos);
    EXPECT_NE(lines[0].find("001"), std::string::npos);
    EXPECT_EQ(lines[0].find("SSS"), std::string::npos);
}

TEST(SplitStringTest, PiecesBetweenSeparatorsTheLastOneAlways) {
    const struct {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a#b", {"a", "b"}},
        {"a#", {"a", ""}},
        {"", {""}},
        {"abc", {"abc"}},
        {"#", {"", ""}},
        {"a##b", {"a", "", "b"}},
        {"003#true\n", {"003", "true\n"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> pieces;
        DBUtil::splitString(c.text, '#', pieces);
        EXPECT_EQ(pieces, c.pieces) << '"' << c.text << '"';
    }
    std::vector<std::string> kept{"before"};
    DBUtil::splitString("x#y", '#', kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"before", "x", "y"}));
}

}  // namespace
