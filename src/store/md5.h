#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// The MD5 message digest of RFC 1321. Feed it with update; the digest is finished on the first
// request for it, and later updates are ignored until reset.
class MD5 {
public:
    MD5();
    explicit MD5(const std::string& text);
    MD5(const void* input, std::size_t length);
    explicit MD5(std::istream& in);

    void update(const void* input, std::size_t length);
    void update(const std::string& text);
    // Feeds everything the stream still holds.
    void update(std::istream& in);

    void reset();

    const std::array<std::uint8_t, 16>& digest();
    // The digest as 32 lower-case hex digits, high nibble of each byte first.
    std::string toString();

    static const char HEX[16];
    static const std::uint8_t PADDING[64];

private:
    void transform(const std::uint8_t block[64]);
    void finish();

    std::array<std::uint32_t, 4> state_{};
    std::uint64_t byteCount_ = 0;
    std::array<std::uint8_t, 64> buffer_{};
    std::array<std::uint8_t, 16> digest_{};
    bool finished_ = false;
};

// The MD5 digest of a text as 32 lower-case hexadecimal digits.
std::string MD5Encode(const std::string& text);
