#include "store/md5.h"

#include <algorithm>
#include <cstring>
#include <istream>

namespace {

// Per-step constants: the integer part of 2^32 * |sin(i + 1)|.
constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Left-rotation amounts, four per round.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

std::uint32_t rotl(std::uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

}  // namespace

const char MD5::HEX[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                           '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
// Only the first byte is written out; the rest of the array is zero, and 64 bytes is the longest
// padding finish asks for.
const std::uint8_t MD5::PADDING[64] = {0x80};

MD5::MD5() {
    reset();
}

MD5::MD5(const std::string& text) : MD5() {
    update(text);
}

MD5::MD5(const void* input, std::size_t length) : MD5() {
    update(input, length);
}

MD5::MD5(std::istream& in) : MD5() {
    update(in);
}

void MD5::reset() {
    state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    byteCount_ = 0;
    finished_ = false;
}

void MD5::update(const void* input, std::size_t length) {
    if (finished_) {
        return;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(input);
    std::size_t used = static_cast<std::size_t>(byteCount_ % 64);
    byteCount_ += length;
    if (used > 0) {
        // Tops up a partly filled block first. With 60 bytes waiting and 10 arriving, 4 complete
        // the block and the other 6 end up at the start of the buffer.
        const std::size_t take = std::min(length, 64 - used);
        std::memcpy(buffer_.data() + used, bytes, take);
        bytes += take;
        length -= take;
        used += take;
        if (used < 64) {
            return;
        }
        transform(buffer_.data());
    }
    while (length >= 64) {
        transform(bytes);
        bytes += 64;
        length -= 64;
    }
    if (length > 0) {
        std::memcpy(buffer_.data(), bytes, length);
    }
}

void MD5::update(const std::string& text) {
    update(text.data(), text.size());
}

void MD5::update(std::istream& in) {
    char chunk[4096];
    while (in) {
        in.read(chunk, sizeof chunk);
        // A read that falls short ends the loop, but the bytes it did get are still fed, counted
        // by gcount.
        update(chunk, static_cast<std::size_t>(in.gcount()));
    }
}

const std::array<std::uint8_t, 16>& MD5::digest() {
    finish();
    return digest_;
}

std::string MD5::toString() {
    finish();
    std::string out;
    out.reserve(32);
    for (std::uint8_t byte : digest_) {
        out.push_back(HEX[byte >> 4]);
        out.push_back(HEX[byte & 0xF]);
    }
    return out;
}

void MD5::finish() {
    if (finished_) {
        return;
    }
    // Taken before the padding, because the update calls below advance byteCount_ too.
    const std::uint64_t bitCount = byteCount_ * 8;
    const std::size_t used = static_cast<std::size_t>(byteCount_ % 64);
    // Leaves 8 bytes free in the last block for the length: 3 bytes used take 53 of padding, while
    // 56 used take 64 and spill into another block.
    const std::size_t padding = used < 56 ? 56 - used : 120 - used;
    update(PADDING, padding);
    std::uint8_t length[8];
    for (int i = 0; i < 8; ++i) {
        length[i] = static_cast<std::uint8_t>(bitCount >> (8 * i));
    }
    update(length, 8);
    for (int word = 0; word < 4; ++word) {
        for (int i = 0; i < 4; ++i) {
            digest_[word * 4 + i] = static_cast<std::uint8_t>(state_[word] >> (8 * i));
        }
    }
    // Set last, since update ignores its input once this is true and the padding would be lost.
    finished_ = true;
}

void MD5::transform(const std::uint8_t block[64]) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        x[i] = static_cast<std::uint32_t>(block[i * 4]) |
               (static_cast<std::uint32_t>(block[i * 4 + 1]) << 8) |
               (static_cast<std::uint32_t>(block[i * 4 + 2]) << 16) |
               (static_cast<std::uint32_t>(block[i * 4 + 3]) << 24);
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        std::uint32_t f;
        int word;
        switch (round) {
            case 0:
                f = (b & c) | (~b & d);
                word = step;
                break;
            case 1:
                f = (b & d) | (c & ~d);
                // Step 17 reads word 86 % 16 = 6. Each round visits all 16 words once, in its own
                // order.
                word = (5 * step + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                word = (3 * step + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                word = (7 * step) % 16;
                break;
        }
        const std::uint32_t rotated =
            b + rotl(a + f + kSine[step] + x[word], kShift[round][step % 4]);
        a = d;
        d = c;
        c = b;
        b = rotated;
    }
    // Added rather than assigned, so each block's result builds on the state left by the blocks
    // before it.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

std::string MD5Encode(const std::string& text) {
    return MD5(text).toString();
}
