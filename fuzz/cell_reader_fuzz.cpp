// The save file's cells as an edited or damaged file may hold them. The input is a cell, a row
// cell and a column tag, one a line. Every reader gives a value or its failure mark; and a value
// that the store enciphers reads back as itself.
#include <cstring>

#include "fuzz_support.h"
#include "store/db_util.h"

namespace {

bool isCell(const std::string& cell) {
    auto lowerHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    auto upperHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
    if (cell.empty() || !lowerHex(cell[0]) || (cell.size() - 1) % 16 != 0) {
        return false;
    }
    for (std::size_t i = 1; i < cell.size(); ++i) {
        if (!upperHex(cell[i])) {
            return false;
        }
    }
    return true;
}

// One reader of each kind; the others share their deciphering and checks.
void readEveryWay(const std::string& cell, const std::string& rowCell, const std::string& tag) {
    DBUtil::getIntColumn(cell, rowCell, tag);
    DBUtil::getVectorIntColumn(cell, rowCell, tag);
    DBUtil::getIntID(cell);
    std::string out;
    DBUtil::DES_DecryptRowsColumns(KEY, cell, out, "", tag);
}

// Values without a zero byte or "&" are stored and read back. The store's values are a few
// characters long; longer ones only slow the run down (the cipher works bit by bit).
constexpr std::size_t kLongestRoundTrip = 64;

void roundTrip(const std::string& value, const std::string& tag) {
    if (value.find('\0') != std::string::npos || value.find('&') != std::string::npos ||
        tag.find('\0') != std::string::npos || value.size() + tag.size() > kLongestRoundTrip) {
        return;
    }
    const std::string cell = DBUtil::DES_EncryptionRowsColumns(KEY, value, "", tag);
    if (!isCell(cell) || DBUtil::getStringColumn(cell, "", tag) != value) {
        __builtin_trap();
    }
    const std::string plain = DBUtil::DES_Encryption(KEY, value);
    if (!isCell(plain) || DBUtil::getStringID(plain) != value) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::pieces(fuzz::text(data, size), '\n');
    const std::string& cell = parts[0];
    const std::string rowCell = parts.size() > 1 ? parts[1] : std::string();
    const std::string tag = parts.size() > 2 ? parts[2] : std::string();
    readEveryWay(cell, rowCell, tag);
    roundTrip(cell, tag);
    return 0;
}
