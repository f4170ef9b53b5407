// The cell format of the save file: enciphering values into cells and reading them back, and
// the splitting of a text at a separator.
#include <string>

#include "store/cell_text.h"
#include "store/db_util.h"
#include "store/des.h"
#include "store/md5.h"

namespace {

constexpr char kSeparator = '&';

// Computed over the cipher text, not the plain text, so a damaged cell can be turned away before
// anything is deciphered.
char checkCharacter(const std::string& cipherHex) {
    return MD5(cipherHex).toString()[0];
}

std::string makeCell(const std::string& key, const std::string& text) {
    const std::string cipherHex = DES::DES_Encryption(key, text);
    // A cell is one check character followed by the cipher text; openCell splits it at the same
    // place.
    return checkCharacter(cipherHex) + cipherHex;
}

// Deciphers a cell whose check character matches; false (out untouched) otherwise.
bool openCell(const std::string& key, const std::string& cell, std::string& out) {
    if (cell.empty()) {
        return false;
    }
    const std::string cipherHex = cell.substr(1);
    if (checkCharacter(cipherHex) != cell[0]) {
        return false;
    }
    out = DES::DES_Decrypt(key, cipherHex);
    return true;
}

// "5&p1Spy" gives "5". A text without the separator comes back whole, and a value that itself
// contains '&' is cut at its first one.
std::string valuePart(const std::string& text) {
    return text.substr(0, text.find(kSeparator));
}

// The check that every reader makes: the row cell (when given) and the cell both pass, the
// row text and tag occur in the cell's text, and the text fits the readers' limit.
bool readTagged(const std::string& cell, const std::string& rowCell, const std::string& tag,
                std::string& value) {
    // Without a row cell, row stays empty and the search below is for the tag alone. With a row
    // cell that deciphers to "p1" and tag "Spy" the text must contain "p1Spy", so a cell written
    // without row text fails.
    std::string row;
    if (!rowCell.empty()) {
        if (DBUtil::DES_Decrypt(KEY, rowCell, row) != 0 || row.size() > DBUtil::kMaxCellText) {
            return false;
        }
    }
    std::string full;
    if (!openCell(KEY, cell, full) || full.size() > DBUtil::kMaxCellText ||
        full.find(row + tag) == std::string::npos) {
        return false;
    }
    // Set only after every check has passed, so a failed read leaves the caller's value alone.
    value = valuePart(full);
    return true;
}

// For cells that hold a bare text, such as ids: there is no tag to check and nothing is cut at
// '&'.
bool readPlain(const std::string& cell, std::string& text) {
    std::string full;
    if (DBUtil::DES_Decrypt(KEY, cell, full) != 0 || full.size() > DBUtil::kMaxCellText) {
        return false;
    }
    text = full;
    return true;
}

}  // namespace

std::string DBUtil::DES_Encryption(const std::string& key, const std::string& value) {
    return makeCell(key, value);
}

std::string DBUtil::DES_EncryptionRowsColumns(const std::string& key, const std::string& value,
                                              const std::string& row, const std::string& tag) {
    // The value must come first, because readers take everything before the first separator.
    return makeCell(key, value + kSeparator + row + tag);
}

int DBUtil::DES_Decrypt(const std::string& key, const std::string& cell, std::string& out) {
    return openCell(key, cell, out) ? 0 : 1;
}

// This form checks neither row text nor tag, so it also accepts a cell copied from another column
// or row. It fails with 1, the longer form with -1.
int DBUtil::DES_DecryptRowsColumns(const std::string& key, const std::string& cell,
                                   std::string& out) {
    std::string full;
    if (!openCell(key, cell, full)) {
        return 1;
    }
    out = valuePart(full);
    return 0;
}

int DBUtil::DES_DecryptRowsColumns(const std::string& key, const std::string& cell,
                                   std::string& out, const std::string& row,
                                   const std::string& tag) {
    std::string full;
    // The row text is given in plain here, while readTagged takes it as a cell and deciphers it
    // first.
    if (!openCell(key, cell, full) || full.find(row + tag) == std::string::npos) {
        return -1;
    }
    out = valuePart(full);
    return 0;
}

int DBUtil::getIntColumn(const std::string& cell, const std::string& rowCell,
                         const std::string& tag) {
    // An empty cell means no value yet and gives 0, which keeps it apart from the -1 of a failed
    // check. A stored -1 cannot be told from a failure.
    if (cell.empty()) {
        return 0;
    }
    std::string value;
    return readTagged(cell, rowCell, tag, value) ? cell_text::leadingInt(value) : -1;
}

std::string DBUtil::getStringColumn(const std::string& cell, const std::string& rowCell,
                                    const std::string& tag) {
    std::string value;
    // Empty and failed cells both give the empty text, so callers cannot tell them apart.
    if (cell.empty() || !readTagged(cell, rowCell, tag, value)) {
        return {};
    }
    return value;
}

// The value is a row of flags and the result lists the zero-based places of each '1': "0110" gives
// 1 and 2. An unreadable cell gives an empty list.
std::vector<int> DBUtil::getVectorIntColumn(const std::string& cell, const std::string& rowCell,
                                            const std::string& tag) {
    std::vector<int> positions;
    const std::string value = getStringColumn(cell, rowCell, tag);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '1') {
            positions.push_back(static_cast<int>(i));
        }
    }
    return positions;
}

std::string DBUtil::getStringID(const std::string& cell) {
    std::string text;
    if (cell.empty() || !readPlain(cell, text)) {
        return {};
    }
    return text;
}

// Follows getIntColumn's results, 0 for empty and -1 for a failed check, but reads the whole text
// without a tag.
int DBUtil::getIntID(const std::string& cell) {
    if (cell.empty()) {
        return 0;
    }
    std::string text;
    return readPlain(cell, text) ? cell_text::leadingInt(text) : -1;
}

void DBUtil::splitString(const std::string& text, char separator,
                         std::vector<std::string>& pieces) {
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    pieces.push_back(text.substr(start));
}
