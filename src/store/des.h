#pragma once

#include <array>
#include <string>

// Single DES (FIPS 46) in ECB mode, as the save file's cells use it. Bits are held as texts of
// "0" and "1" characters, most significant bit of each byte first: the cell format was defined
// on this representation, and keeping it makes every step easy to check against the standard.
class DES {
public:
    // The sixteen 48-bit round keys, in the order one direction uses them.
    using RoundKeys = std::array<std::string, 16>;

    // How checkValidKey reads its key text.
    static constexpr int kKeyAsText = 1;  // 8 characters, their bytes are the key
    static constexpr int kKeyAsHex = 0;   // 16 hexadecimal digits of either case

    // Result codes of checkValidKey.
    static constexpr int kKeyValid = 1;
    static constexpr int kKeyNotHex = 0;
    static constexpr int kKeyTooLong = -1;
    static constexpr int kKeyTooShort = -2;
    static constexpr int kKeyDegenerate = -3;  // each half of the 64 bits is one repeated bit

    // Key text and plain text -> the upper-case hex digits of the enciphered expanded text.
    // Empty when the key is rejected.
    static std::string DES_Encryption(const std::string& key, const std::string& plain);
    // Key text and cipher hex digits -> the plain text (see HexToCString). Only whole blocks of
    // 16 digits are deciphered. Empty when the key is rejected.
    static std::string DES_Decrypt(const std::string& key, const std::string& cipherHex);

    // Fills keyBits with the 64 key bits when the result is kKeyValid; otherwise leaves it empty.
    static int checkValidKey(const std::string& key, int mode, std::string& keyBits);
    // The standard key schedule (PC-1, left shifts, PC-2). decipherKeys are encipherKeys reversed.
    static void genAllSubKey(const std::string& keyBits, RoundKeys& encipherKeys,
                             RoundKeys& decipherKeys);

    // Text -> bits of its expanded text: each byte followed by "0", zero bytes up to a whole
    // number of 8-byte blocks (none when the text length is a multiple of 4).
    static std::string CStringToBit_64Grouped(const std::string& text);
    // Hex text -> 4 bits per digit. A character that is not a hex digit counts as the low four
    // bits of its code minus 87 (so lower-case digits read like upper-case ones).
    static std::string CStringInHexToBit_64Grouped(const std::string& hex);

    // Runs every whole 64-bit block of bits through DES with the given round keys; a trailing
    // partial block is dropped.
    static std::string DESEncode(const std::string& bits, const RoundKeys& roundKeys);

    static std::string IPTransform(const std::string& block64);
    static std::string IPRevTransform(const std::string& block64);
    static std::string EExtension(const std::string& half32);
    static std::string xorSubKey(const std::string& a, const std::string& b);
    static std::string SBoxPass(const std::string& bits48);
    static std::string PTransform(const std::string& bits32);

    // Bits -> upper-case hex digits, 4 bits per digit.
    static std::string BinToHex_4Grouped(const std::string& bits);
    // Hex digits of deciphered blocks -> the bytes at even positions, up to the first zero byte
    // among them. The filler bytes at odd positions are not looked at.
    static std::string HexToCString(const std::string& hex);
};
