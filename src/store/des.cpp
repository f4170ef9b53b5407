/*
 * Turns text into upper-case hex cipher text and back with DES, working on strings of '0' and '1'
 * characters. Both directions fetch a per-thread key schedule, convert their input to bits, run
 * the same block routine and convert the result back; only the order of the round keys differs.
 * Enciphering puts a filler byte after each character and pads to whole blocks, while deciphering
 * steps over the fillers and stops at the padding. The permutation tables count bits from 1, which
 * the helpers correct for.
 */
#include "store/des.h"

#include <cstdint>
#include <cstring>

namespace {

// The standard's tables, 1-based bit positions as FIPS 46 prints them.
constexpr int kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
    14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
    27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};

constexpr int kFinalPermutation[64] = {
    40, 8,  48, 16, 56, 24, 64, 32, 39, 7,  47, 15, 55, 23, 63, 31, 38, 6,  46, 14, 54, 22,
    62, 30, 37, 5,  45, 13, 53, 21, 61, 29, 36, 4,  44, 12, 52, 20, 60, 28, 35, 3,  43, 11,
    51, 19, 59, 27, 34, 2,  42, 10, 50, 18, 58, 26, 33, 1,  41, 9,  49, 17, 57, 25};

// Widens 32 bits to 48: each group of six takes four bits of its own plus one neighbour on either
// side, wrapping at the ends, so the first group reads 32, 1, 2, 3, 4, 5.
constexpr int kExpansion[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                                12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                                22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

constexpr int kPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                  2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

// Positions 8, 16 and so on up to 64 do not appear, so the lowest bit of each key byte has no
// effect on the round keys.
constexpr int kPermutedChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                      10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                      63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                      14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr int kPermutedChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// The shifts add up to 28, the length of a key half, so after the last round both halves are back
// where they started.
constexpr int kLeftShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr std::uint8_t kSBoxes[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
     {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
     {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
     {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
     {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
     {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
     {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
     {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
     {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
     {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
     {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
     {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
     {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
     {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
     {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
     {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
     {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};

constexpr char kUpperHex[] = "0123456789ABCDEF";

// The block loop works on fixed buffers; the public operations wrap the same helpers.
template <std::size_t N>
void permuteInto(const char* in, const int (&table)[N], char* out) {
    for (std::size_t i = 0; i < N; ++i) {
        // An entry of 58 reads in[57]. Input and output must be separate buffers, since a position
        // already written may still be needed as a source.
        out[i] = in[table[i] - 1];
    }
}

template <std::size_t N>
std::string permute(const std::string& in, const int (&table)[N]) {
    std::string out(N, '0');
    permuteInto(in.data(), table, out.data());
    return out;
}

void xorInto(const char* a, const char* b, std::size_t length, char* out) {
    for (std::size_t i = 0; i < length; ++i) {
        out[i] = (a[i] == b[i]) ? '0' : '1';
    }
}

void substituteInto(const char* bits48, char* out32) {
    for (int box = 0; box < 8; ++box) {
        const char* six = bits48 + box * 6;
        // The outer two bits pick the row and the inner four the column: 011011 in the first box
        // gives row 1, column 13, value 5, written as 0101.
        const int row = ((six[0] == '1') << 1) | (six[5] == '1');
        const int column = ((six[1] == '1') << 3) | ((six[2] == '1') << 2) |
                           ((six[3] == '1') << 1) | (six[4] == '1');
        const unsigned value = kSBoxes[box][row][column];
        for (int bit = 0; bit < 4; ++bit) {
            out32[box * 4 + bit] = ((value >> (3 - bit)) & 1) ? '1' : '0';
        }
    }
}

void appendByteBits(std::string& bits, unsigned char byte) {
    for (int bit = 7; bit >= 0; --bit) {
        bits.push_back(((byte >> bit) & 1) ? '1' : '0');
    }
}

// Value of one hex digit; anything else reads as its code minus 87, low four bits kept.
unsigned hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    // Lower-case letters land here: 'a' is 97 and gives 10. The mask keeps any other character
    // within 0 to 15, so 'g' gives 16 and reads as 0.
    return static_cast<unsigned>(static_cast<unsigned char>(c) - 87) & 0xFu;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::string rotateLeft(const std::string& half, int count) {
    return half.substr(count) + half.substr(0, count);
}

// A key whose two 32-bit halves are each one repeated bit is refused, as the weakest of keys.
bool isDegenerate(const std::string& keyBits) {
    auto uniform = [&](std::size_t from) {
        for (std::size_t i = from + 1; i < from + 32; ++i) {
            if (keyBits[i] != keyBits[from]) {
                return false;
            }
        }
        return true;
    };
    // Needs all 64 bits present, which checkValidKey ensures by testing the length first. The
    // halves may differ from each other: 32 zeros followed by 32 ones are refused too.
    return uniform(0) && uniform(32);
}

struct KeySchedule {
    bool valid = false;
    DES::RoundKeys encipher;
    DES::RoundKeys decipher;
};

// Every cell uses the same key, and a HUD reads cells every frame: the schedule of the last key
// is kept per thread rather than derived again for each cell.
const KeySchedule& scheduleFor(const std::string& key) {
    // The returned reference points at this thread's single cache entry, so a later call with
    // another key overwrites what an earlier caller still holds.
    thread_local std::string cachedKey;
    thread_local KeySchedule cached;
    thread_local bool filled = false;
    if (!filled || key != cachedKey) {
        std::string keyBits;
        // A rejected key is remembered as well, so repeating it costs no new check. The round keys
        // of the previous key then stay in place, so callers must test valid before using them.
        cached.valid = DES::checkValidKey(key, DES::kKeyAsText, keyBits) == DES::kKeyValid;
        if (cached.valid) {
            DES::genAllSubKey(keyBits, cached.encipher, cached.decipher);
        }
        cachedKey = key;
        filled = true;
    }
    return cached;
}

}  // namespace

std::string DES::DES_Encryption(const std::string& key, const std::string& plain) {
    const KeySchedule& schedule = scheduleFor(key);
    if (!schedule.valid) {
        return {};
    }
    return BinToHex_4Grouped(DESEncode(CStringToBit_64Grouped(plain), schedule.encipher));
}

std::string DES::DES_Decrypt(const std::string& key, const std::string& cipherHex) {
    const KeySchedule& schedule = scheduleFor(key);
    if (!schedule.valid) {
        return {};
    }
    return HexToCString(
        BinToHex_4Grouped(DESEncode(CStringInHexToBit_64Grouped(cipherHex), schedule.decipher)));
}

int DES::checkValidKey(const std::string& key, int mode, std::string& keyBits) {
    keyBits.clear();
    std::string bits;
    if (mode == kKeyAsText) {
        if (key.size() > 8) {
            return kKeyTooLong;
        }
        if (key.size() < 8) {
            return kKeyTooShort;
        }
        for (char c : key) {
            appendByteBits(bits, static_cast<unsigned char>(c));
        }
    } else {
        // Digits are checked before the length, so a short key with a wrong character reports
        // kKeyNotHex rather than kKeyTooShort. Any mode other than kKeyAsText ends up here.
        for (char c : key) {
            if (!isHexDigit(c)) {
                return kKeyNotHex;
            }
        }
        if (key.size() > 16) {
            return kKeyTooLong;
        }
        if (key.size() < 16) {
            return kKeyTooShort;
        }
        bits = CStringInHexToBit_64Grouped(key);
    }
    if (isDegenerate(bits)) {
        return kKeyDegenerate;
    }
    keyBits = bits;
    return kKeyValid;
}

void DES::genAllSubKey(const std::string& keyBits, RoundKeys& encipherKeys,
                       RoundKeys& decipherKeys) {
    const std::string chosen = permute(keyBits, kPermutedChoice1);
    std::string left = chosen.substr(0, 28);
    std::string right = chosen.substr(28);
    // The rotations accumulate: each round turns the halves left by the one before, so the rounds
    // must be derived in order. The third round uses halves turned by 1 + 1 + 2 = 4 places.
    for (int round = 0; round < 16; ++round) {
        left = rotateLeft(left, kLeftShifts[round]);
        right = rotateLeft(right, kLeftShifts[round]);
        encipherKeys[round] = permute(left + right, kPermutedChoice2);
    }
    for (int round = 0; round < 16; ++round) {
        decipherKeys[round] = encipherKeys[15 - round];
    }
}

std::string DES::CStringToBit_64Grouped(const std::string& text) {
    std::string bits;
    // Doubled for the filler bytes, then rounded up to a multiple of 8: 5 characters need 10 bytes
    // and get 16, 4 need exactly 8, and an empty text gets none.
    const std::size_t expandedBytes = (text.size() * 2 + 7) / 8 * 8;
    bits.reserve(expandedBytes * 8);
    for (char c : text) {
        appendByteBits(bits, static_cast<unsigned char>(c));
        appendByteBits(bits, '0');
    }
    // The added '0' characters are zero bits and so form zero bytes. They start at an even byte
    // position, where HexToCString takes the first one as the end of the text.
    bits.resize(expandedBytes * 8, '0');
    return bits;
}

std::string DES::CStringInHexToBit_64Grouped(const std::string& hex) {
    std::string bits;
    bits.reserve(hex.size() * 4);
    for (char c : hex) {
        const unsigned value = hexDigitValue(c);
        for (int bit = 3; bit >= 0; --bit) {
            bits.push_back(((value >> bit) & 1) ? '1' : '0');
        }
    }
    return bits;
}

std::string DES::DESEncode(const std::string& bits, const RoundKeys& roundKeys) {
    const std::size_t blocks = bits.size() / 64;
    std::string out(blocks * 64, '0');
    for (std::size_t block = 0; block < blocks; ++block) {
        char halves[64];  // left half, then right half
        permuteInto(bits.data() + block * 64, kInitialPermutation, halves);
        char* left = halves;
        char* right = halves + 32;
        for (int round = 0; round < 16; ++round) {
            char expanded[48], mixed[48], substituted[32], f[32], newRight[32];
            permuteInto(right, kExpansion, expanded);
            xorInto(expanded, roundKeys[round].data(), 48, mixed);
            substituteInto(mixed, substituted);
            permuteInto(substituted, kPermutation, f);
            // The new right half is computed from the old left one before that is overwritten, and
            // left must receive right before right is replaced; another order would lose a half.
            xorInto(left, f, 32, newRight);
            std::memcpy(left, right, 32);
            std::memcpy(right, newRight, 32);
        }
        char swapped[64];
        // The halves go out exchanged, right before left. This cancels the exchange of the last
        // round and is what lets the same loop decipher when it is given the round keys in
        // reverse.
        std::memcpy(swapped, right, 32);
        std::memcpy(swapped + 32, left, 32);
        permuteInto(swapped, kFinalPermutation, out.data() + block * 64);
    }
    return out;
}

std::string DES::IPTransform(const std::string& block64) {
    return permute(block64, kInitialPermutation);
}

std::string DES::IPRevTransform(const std::string& block64) {
    return permute(block64, kFinalPermutation);
}

std::string DES::EExtension(const std::string& half32) {
    return permute(half32, kExpansion);
}

// The result is as long as a, and b must be at least that long; extra characters in b are ignored.
std::string DES::xorSubKey(const std::string& a, const std::string& b) {
    std::string out(a.size(), '0');
    xorInto(a.data(), b.data(), a.size(), out.data());
    return out;
}

std::string DES::SBoxPass(const std::string& bits48) {
    std::string out(32, '0');
    substituteInto(bits48.data(), out.data());
    return out;
}

std::string DES::PTransform(const std::string& bits32) {
    return permute(bits32, kPermutation);
}

std::string DES::BinToHex_4Grouped(const std::string& bits) {
    std::string hex;
    hex.reserve(bits.size() / 4);
    // Leftover bits short of a group of four are dropped. Each group is read most significant bit
    // first, so 1010 gives 8 + 2 = 10 and the digit A.
    for (std::size_t i = 0; i + 4 <= bits.size(); i += 4) {
        const int value = ((bits[i] == '1') << 3) | ((bits[i + 1] == '1') << 2) |
                          ((bits[i + 2] == '1') << 1) | (bits[i + 3] == '1');
        hex.push_back(kUpperHex[value]);
    }
    return hex;
}

std::string DES::HexToCString(const std::string& hex) {
    std::string text;
    // Four digits cover one character byte and its filler, so 41304230 reads 41 and 42 and gives
    // AB. The test asks for two digits only, so a last character without its filler still counts.
    for (std::size_t i = 0; i + 2 <= hex.size(); i += 4) {
        const char byte =
            static_cast<char>((hexDigitValue(hex[i]) << 4) | hexDigitValue(hex[i + 1]));
        if (byte == 0) {
            break;
        }
        text.push_back(byte);
    }
    return text;
}
