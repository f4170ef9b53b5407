// How a reply's verdict and a text's number are read.
#include <gtest/gtest.h>

#include <climits>

#include "store/cell_text.h"
#include "upload/stats_reply.h"

namespace {

TEST(ReplyRulesTest, OnlyAVerdictBeginningWithTrueAcknowledges) {
    for (const char* verdict : {"true", "true\n", "truex", "true#more"}) {
        EXPECT_TRUE(upload::verdictAcknowledges(verdict)) << verdict;
    }
    // "unknown", "wait" and "yes" sort after "true" but say nothing of the kind.
    for (const char* verdict : {"false", "TRUE", "", "tru", " true", "yes", "unknown", "wait"}) {
        EXPECT_FALSE(upload::verdictAcknowledges(verdict)) << verdict;
    }
    EXPECT_TRUE(upload::verdictAcknowledges(std::string("true\0x", 6)));
    EXPECT_FALSE(upload::verdictAcknowledges(std::string("tr\0ue", 5)));
}

TEST(ReplyRulesTest, TheRepliesOwnTypeDecidesWhatIsRecorded) {
    using upload::ReplyRecord;
    const std::pair<std::string, ReplyRecord> cases[] = {
        {"001#true", ReplyRecord::InstallSent},
        {"1#truex#more", ReplyRecord::InstallSent},
        {"003#true", ReplyRecord::DaySent},
        {"3#true\n", ReplyRecord::DaySent},
        {"003#false", ReplyRecord::Nothing},
        {"002#true", ReplyRecord::Nothing},
        {"#true", ReplyRecord::Nothing},
        {"001", ReplyRecord::Nothing},
        {"001true", ReplyRecord::Nothing},
        {"99999999999#true", ReplyRecord::Nothing},
        {std::string("001#tr\0ue", 9), ReplyRecord::Nothing},
        {"", ReplyRecord::Nothing},
    };
    for (const auto& [reply, record] : cases) {
        EXPECT_EQ(upload::replyRecord(reply.data(), reply.size()), record) << reply;
    }
}

TEST(ReplyRulesTest, IntegersAreReadLikeAtoiWithoutOverflow) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"001", 1},
        {"003", 3},
        {"1", 1},
        {"0", 0},
        {"", 0},
        {"abc", 0},
        {" 3", 3},
        {"3abc", 3},
        {"-2", -2},
        {"+7", 7},
        {"1.5", 1},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cell_text::leadingInt(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
