/*
 * Tests the DES helpers at three levels: whole blocks against known answers, the single steps of
 * one round, and the text functions built on top. Data passes between the steps as strings of '0'
 * and '1' characters, with hex used at the edges to keep expected values readable. A key must
 * first pass checkValidKey, which yields the 64 key bits that genAllSubKey turns into both sets of
 * round keys.
 */
#include "store/des.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs one block through the bit-string pipeline with a key given in hex, as the published
// vectors are.
std::string cipherBlock(const std::string& keyHex, const std::string& blockHex, bool decipher) {
    std::string keyBits;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(DES::checkValidKey(keyHex, DES::kKeyAsHex, keyBits), DES::kKeyValid);
    DES::RoundKeys encipherKeys, decipherKeys;
    DES::genAllSubKey(keyBits, encipherKeys, decipherKeys);
    const std::string bits = DES::CStringInHexToBit_64Grouped(blockHex);
    // Both directions run the same DESEncode; only the order of the round keys differs.
    return DES::BinToHex_4Grouped(DES::DESEncode(bits, decipher ? decipherKeys : encipherKeys));
}

// Key and blocks are 16 hex digits each. The blocks are in upper case because they are compared as
// text with the output of BinToHex_4Grouped.
struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
};

// The classic worked example, and vectors from the standard's validation set.
constexpr KnownAnswer kKnownAnswers[] = {
    {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
    {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
    {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
    {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
    {"0101010101010101", "4000000000000000", "DD7F121CA5015619"},
    {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
};

TEST(DesTest, KnownAnswersBothDirections) {
    for (const KnownAnswer& answer : kKnownAnswers) {
        SCOPED_TRACE(answer.key);
        EXPECT_EQ(cipherBlock(answer.key, answer.plain, false), answer.cipher);
        EXPECT_EQ(cipherBlock(answer.key, answer.cipher, true), answer.plain);
    }
}

// The first round of the classic worked example (key 133457799BBCDFF1, block 0123456789ABCDEF)
// step by step, and its last step: each helper against the standard's tables.
TEST(DesTest, SingleStepsFollowTheStandardsTables) {
    const auto bits = [](const std::string& hex) { return DES::CStringInHexToBit_64Grouped(hex); };
    const auto hex = [](const std::string& bitText) { return DES::BinToHex_4Grouped(bitText); };

    std::string keyBits;
    ASSERT_EQ(DES::checkValidKey("133457799BBCDFF1", DES::kKeyAsHex, keyBits), DES::kKeyValid);
    DES::RoundKeys encipherKeys, decipherKeys;
    DES::genAllSubKey(keyBits, encipherKeys, decipherKeys);
    EXPECT_EQ(hex(encipherKeys[0]), "1B02EFFC7072");
    // The deciphering keys are the enciphering keys in reverse, so the first key of one set is the
    // last of the other.
    EXPECT_EQ(decipherKeys[15], encipherKeys[0]);

    const std::string permuted = DES::IPTransform(bits("0123456789ABCDEF"));
    EXPECT_EQ(hex(permuted), "CC00CCFFF0AAF0AA");
    // Only the right half, F0AAF0AA, is expanded: 32 bits become 48, the length of a round key.
    const std::string expanded = DES::EExtension(permuted.substr(32));
    EXPECT_EQ(hex(expanded), "7A15557A1555");
    const std::string keyed = DES::xorSubKey(expanded, encipherKeys[0]);
    EXPECT_EQ(hex(keyed), "6117BA866527");
    // Each group of 6 bits becomes 4, so 48 bits shrink to 32. The first group of 6117BA866527 is
    // 011000: outer bits 00 pick row 0, inner bits 1100 column 12, and the first box holds 5
    // there, the leading digit of the result.
    const std::string substituted = DES::SBoxPass(keyed);
    EXPECT_EQ(hex(substituted), "5C82B597");
    EXPECT_EQ(hex(DES::PTransform(substituted)), "234AA9BB");

    // The sixteenth round's halves, swapped, become the cipher block.
    EXPECT_EQ(hex(DES::IPRevTransform(bits("0A4CD99543423234"))), "85E813540F0AB405");
}

TEST(DesTest, BlocksAreEncipheredIndependentlyAndPartialBlocksDropped) {
    // 35 digits: two whole blocks and three digits left over. The leftover adds nothing to the
    // output, and equal blocks give equal cipher text because no block influences the next.
    const std::string two = std::string("0123456789ABCDEF") + "0123456789ABCDEF" + "ABC";
    EXPECT_EQ(cipherBlock("133457799BBCDFF1", two, false), "85E813540F0AB40585E813540F0AB405");
}

TEST(DesTest, KeyCheck) {
    struct Case {
        const char* key;
        int mode;
        int code;
    };
    const Case cases[] = {
        {"abcdefgh", DES::kKeyAsText, DES::kKeyValid},
        {"!~ 0Zz9.", DES::kKeyAsText, DES::kKeyValid},
        {"abcdefghi", DES::kKeyAsText, DES::kKeyTooLong},
        {"abcdefg", DES::kKeyAsText, DES::kKeyTooShort},
        {"", DES::kKeyAsText, DES::kKeyTooShort},
        {"133457799bbcdff1", DES::kKeyAsHex, DES::kKeyValid},
        {"133457799BBCDFG1", DES::kKeyAsHex, DES::kKeyNotHex},
        {"133457799BBCDFF1A", DES::kKeyAsHex, DES::kKeyTooLong},
        {"133457799BBCDF", DES::kKeyAsHex, DES::kKeyTooShort},
        {"0000000000000000", DES::kKeyAsHex, DES::kKeyDegenerate},
        {"00000000FFFFFFFF", DES::kKeyAsHex, DES::kKeyDegenerate},
        {"FFFFFFFF00000001", DES::kKeyAsHex, DES::kKeyValid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string bits;
        EXPECT_EQ(DES::checkValidKey(c.key, c.mode, bits), c.code);
        // A rejected key must leave the bits empty, so a caller cannot go on with half a key.
        EXPECT_EQ(bits.size(), c.code == DES::kKeyValid ? 64u : 0u);
    }
    std::string bits;
    DES::checkValidKey("A0000000", DES::kKeyAsText, bits);
    // In text mode a character gives its 8-bit code, highest bit first: 'A' is 41 hex, 01000001,
    // and '0' is 30 hex, 00110000. It is not read as a hex digit.
    EXPECT_EQ(bits.substr(0, 16), "0100000100110000");
}

TEST(DesTest, ExpandedText) {
    // Each character is followed by a filler '0' (30 hex), and the result is padded with zero
    // bytes to a multiple of 8. Four characters therefore fill a block exactly, as "1000" does
    // without extra padding, while "12345" takes 10 bytes and is padded to 16.
    auto expanded = [](const std::string& text) {
        return DES::BinToHex_4Grouped(DES::CStringToBit_64Grouped(text));
    };
    EXPECT_EQ(expanded(""), "");
    EXPECT_EQ(expanded("40"), "3430303000000000");
    EXPECT_EQ(expanded("1000"), "3130303030303030");
    EXPECT_EQ(expanded("12345"), "31303230333034303530000000000000");
}

TEST(DesTest, TextRoundTripAndDecipheredTextRules) {
    const std::string key = "12345678";
    // The lengths cover a partly filled block, a block filled exactly, where no zero byte marks
    // the end of the text, and several blocks: 15 characters take 30 bytes, padded to 32.
    for (const std::string text : {"", "4", "40", "1000", "12345", "-2147483648&Gdk"}) {
        EXPECT_EQ(DES::DES_Decrypt(key, DES::DES_Encryption(key, text)), text);
    }
    // The text is the bytes at even positions up to the first zero among them; the bytes at
    // odd positions are filler and not looked at.
    EXPECT_EQ(DES::HexToCString("41FF42FF00FF43FF"), "AB");
    // These zeros sit at odd positions and so do not end the text.
    EXPECT_EQ(DES::HexToCString("41004200"), "AB");
    // Lower-case digits read like upper-case ones.
    EXPECT_EQ(DES::HexToCString("6a306b30"), "jk");
}

// A rejected key is reported by an empty result only. The cipher text is one whole block, which
// leaves the five-character key as the reason for the second result.
TEST(DesTest, RejectedKeyGivesEmptyTexts) {
    EXPECT_EQ(DES::DES_Encryption("short", "40"), "");
    EXPECT_EQ(DES::DES_Decrypt("short", "681FB8307E636595"), "");
}

}  // namespace
