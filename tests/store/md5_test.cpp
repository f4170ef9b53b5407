/*
 * Compares MD5 digests with known values and with each other. Fixed texts and runs of one letter
 * check the result itself, while one 200-byte text fed whole, as a stream and in pieces checks
 * that the way of feeding does not matter. The last test pins the two static tables.
 */
#include "store/md5.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct Vector {
    const char* text;
    const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
constexpr Vector kRfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5Test, Rfc1321Suite) {
    for (const Vector& v : kRfc1321Suite) {
        SCOPED_TRACE(v.text);
        EXPECT_EQ(MD5(std::string(v.text)).toString(), v.digest);
    }
}

TEST(Md5Test, PaddingBoundaries) {
    // 55 bytes fit one block with the length; 56 to 63 need a second block; 64 fill one exactly.
    struct Case {
        std::size_t length;
        const char* digest;
    };
    // Padding takes at least one byte plus eight for the length: 55 + 9 = 64 fits one block, 56 +
    // 9 = 65 does not. 160 is two full blocks and a half.
    const Case cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},  {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"},  {64, "014842d480b571495a4a0363793f7367"},
        {160, "2bdecb5cf6b69a00f7832299ef2fb5a5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(MD5(std::string(c.length, 'a')).toString(), c.digest);
    }
}

TEST(Md5Test, BytesStreamAndPiecewiseFeedingAgree) {
    const std::string text(200, 'x');
    const std::string expected = MD5(text).toString();
    EXPECT_EQ(MD5(text.data(), text.size()).toString(), expected);
    std::istringstream stream(text);
    EXPECT_EQ(MD5(stream).toString(), expected);

    MD5 pieces;
    pieces.update(text.substr(0, 3));
    // The pieces cut across the 64-byte blocks: 3 bytes wait, 70 more complete a block and leave
    // 9, and the last 127 make 136, two blocks and 8 bytes over.
    pieces.update(text.substr(3, 70));
    pieces.update(text.substr(73));
    EXPECT_EQ(pieces.toString(), expected);
    // Finished once: asking again gives the same digest.
    EXPECT_EQ(pieces.toString(), expected);
}

TEST(Md5Test, Tables) {
    EXPECT_EQ(std::string(MD5::HEX, 16), "0123456789abcdef");
    EXPECT_EQ(MD5::PADDING[0], 0x80);
    // A text of 56 bytes past a block boundary needs the whole table, 64 bytes, so all the rest
    // must be zero.
    for (int i = 1; i < 64; ++i) {
        EXPECT_EQ(MD5::PADDING[i], 0) << i;
    }
}

}  // namespace
