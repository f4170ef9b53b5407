/*
 * Pins down the cell format in which the store keeps its values and how its readers treat cells
 * that are damaged or out of place. A cell is one check character followed by upper-case hex
 * cipher digits; the check is the first digit of the MD5 of those digits. The tagged form
 * enciphers value, "&", row text and column tag together, so a reader can tell when a cell belongs
 * to another column, while the plain form holds the text alone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "store/column_tags.h"
#include "store/db_util.h"
#include "store/md5.h"

namespace {

// Three characters long, which the length sums below rely on; it equals the gold column's tag and
// must differ from the dollar column's.
constexpr char kTag[] = "Gdk";

// The check character must be lower case and the cipher digits upper case, in blocks of 16. A lone
// check character passes, as (1 - 1) % 16 is 0.
bool isCellShaped(const std::string& cell) {
    if (cell.empty() || (cell.size() - 1) % 16 != 0) {
        return false;
    }
    const char check = cell[0];
    if (!std::isxdigit(static_cast<unsigned char>(check)) || std::isupper(check)) {
        return false;
    }
    for (std::size_t i = 1; i < cell.size(); ++i) {
        const char c = cell[i];
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::islower(c)) {
            return false;
        }
    }
    return true;
}

// A cell with another check character, or with its cipher digits in lower case and the check
// character recomputed over them.
std::string withCheck(const std::string& cell, char check) {
    return check + cell.substr(1);
}

std::string lowerCaseCipher(const std::string& cell) {
    std::string hex = cell.substr(1);
    for (char& c : hex) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The check covers the digits as written, case included, so it has to be computed again once
    // they are in lower case.
    return MD5(hex).toString()[0] + hex;
}

TEST(CellTest, KnownCellsUnderAFixedKey) {
    // Independently computed: DES-ECB of the expanded text, then the first MD5 digit.
    EXPECT_EQ(DBUtil::DES_Encryption("12345678", "40"), "c681FB8307E636595");
    EXPECT_EQ(DBUtil::DES_EncryptionRowsColumns("12345678", "40", "", kTag),
              "198ACC3C0296E7FE9097EB1962C4F4438");
}

TEST(CellTest, EmptyTextIsTheSingleCharacterD) {
    EXPECT_EQ(DBUtil::DES_Encryption(KEY, ""), "d");
    std::string out = "unchanged";
    EXPECT_EQ(DBUtil::DES_Decrypt(KEY, "d", out), 0);
    EXPECT_EQ(out, "");
}

TEST(CellTest, LengthAndShape) {
    for (const std::string value : {"", "4", "40", "1000", "12345", "2026-12-27", "-2147483648"}) {
        SCOPED_TRACE(value);
        const std::string plain = DBUtil::DES_Encryption(KEY, value);
        // Four characters of text fill one DES block, which is 16 hex digits, and a part block is
        // rounded up: 5 characters need (5 + 3) / 4 = 2 blocks, so 33 characters with the check.
        EXPECT_EQ(plain.size(), 1 + 16 * ((value.size() + 3) / 4));
        EXPECT_TRUE(isCellShaped(plain));
        const std::string tagged = DBUtil::DES_EncryptionRowsColumns(KEY, value, "3", kTag);
        // The 5 is "&", the one-character row 3 and the three-character tag: a value of 5
        // characters becomes 10, which takes (10 + 3) / 4 = 3 blocks and 49 characters.
        EXPECT_EQ(tagged.size(), 1 + 16 * ((value.size() + 5 + 3) / 4));
        EXPECT_TRUE(isCellShaped(tagged));
    }
}

TEST(CellTest, DeterministicAndTagDependent) {
    EXPECT_EQ(DBUtil::DES_EncryptionRowsColumns(KEY, "40", "", kTag),
              DBUtil::DES_EncryptionRowsColumns(KEY, "40", "", kTag));
    EXPECT_NE(DBUtil::DES_EncryptionRowsColumns(KEY, "40", "", column_tag::kGoldValue),
              DBUtil::DES_EncryptionRowsColumns(KEY, "40", "", column_tag::kDollarValue));
}

TEST(CellTest, DecryptFormsAndTheirCodes) {
    const std::string tagged = DBUtil::DES_EncryptionRowsColumns(KEY, "40", "3", kTag);
    std::string out;
    // DES_Decrypt returns the whole tagged text, the short DES_DecryptRowsColumns cuts it at "&",
    // and the form given a row and a tag also checks both.
    EXPECT_EQ(DBUtil::DES_Decrypt(KEY, tagged, out), 0);
    EXPECT_EQ(out, std::string("40&3") + kTag);
    EXPECT_EQ(DBUtil::DES_DecryptRowsColumns(KEY, tagged, out), 0);
    EXPECT_EQ(out, "40");
    out.clear();
    EXPECT_EQ(DBUtil::DES_DecryptRowsColumns(KEY, tagged, out, "3", kTag), 0);
    EXPECT_EQ(out, "40");

    const char other = tagged[0] == '0' ? '1' : '0';
    out = "untouched";
    EXPECT_EQ(DBUtil::DES_Decrypt(KEY, withCheck(tagged, other), out), 1);
    EXPECT_EQ(DBUtil::DES_DecryptRowsColumns(KEY, withCheck(tagged, other), out), 1);
    // The codes differ: the two forms without an expected row and tag report 1, this one -1,
    // whether the check character or the row is wrong. None of them writes to out on failure.
    EXPECT_EQ(DBUtil::DES_DecryptRowsColumns(KEY, withCheck(tagged, other), out, "3", kTag), -1);
    EXPECT_EQ(DBUtil::DES_DecryptRowsColumns(KEY, tagged, out, "4", kTag), -1);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(DBUtil::DES_Decrypt(KEY, "", out), 1);
}

TEST(CellTest, CheckSemanticsOfTheReaders) {
    const std::string rowCell3 = DBUtil::DES_Encryption(KEY, "3");
    const std::string withRow = DBUtil::DES_EncryptionRowsColumns(KEY, "40", "3", kTag);
    const std::string noRow = DBUtil::DES_EncryptionRowsColumns(KEY, "40", "", kTag);
    std::string badRowCell = rowCell3;
    badRowCell[0] = badRowCell[0] == 'a' ? 'b' : 'a';

    struct Case {
        const char* what;
        std::string cell;
        std::string rowCell;
        std::string tag;
        int asInt;
    };
    // An empty row cell means that the row is not compared, so 40&3Gdk reads either way. A given
    // row cell is deciphered first and its text must match, so 40&Gdk fails against row 3.
    const Case cases[] = {
        {"row text 3 reads with an empty row", withRow, "", kTag, 40},
        {"row text 3 reads with row 3", withRow, rowCell3, kTag, 40},
        {"empty row text fails with row 3", noRow, rowCell3, kTag, -1},
        {"another tag fails", noRow, "", column_tag::kDollarValue, -1},
        {"a failing row cell fails the read", withRow, badRowCell, kTag, -1},
        {"lower-case cipher digits are accepted", lowerCaseCipher(noRow), "", kTag, 40},
        {"an empty cell reads 0", "", "", kTag, 0},
        {"the plain cell of the empty text fails", "d", "", kTag, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DBUtil::getIntColumn(c.cell, c.rowCell, c.tag), c.asInt);
        EXPECT_EQ(DBUtil::getStringColumn(c.cell, c.rowCell, c.tag),
                  c.asInt > 0 ? std::to_string(c.asInt) : std::string());
    }
}

TEST(CellTest, EveryOtherCheckCharacterFailsEveryReader) {
    const std::string tagged = DBUtil::DES_EncryptionRowsColumns(KEY, "7", "", kTag);
    const std::string plain = DBUtil::DES_Encryption(KEY, "7");
    // All 16 hex digits are tried and the right one is left out, so each reader has to refuse the
    // other 15 in its own way: -1, an empty string or an empty vector.
    for (char check : std::string("0123456789abcdef")) {
        if (check != tagged[0]) {
            EXPECT_EQ(DBUtil::getIntColumn(withCheck(tagged, check), "", kTag), -1) << check;
            EXPECT_EQ(DBUtil::getStringColumn(withCheck(tagged, check), "", kTag), "") << check;
            EXPECT_TRUE(DBUtil::getVectorIntColumn(withCheck(tagged, check), "", kTag).empty());
        }
        if (check != plain[0]) {
            EXPECT_EQ(DBUtil::getIntID(withCheck(plain, check)), -1) << check;
            EXPECT_EQ(DBUtil::getStringID(withCheck(plain, check)), "") << check;
        }
    }
}

TEST(CellTest, ValuesAreTextsReadAsAtoiWould) {
    auto readInt = [](const std::string& value) {
        return DBUtil::getIntColumn(DBUtil::DES_EncryptionRowsColumns(KEY, value, "", kTag), "",
                                    kTag);
    };
    // A stored -1 gives the same result as a failed check, so the number alone does not tell the
    // two apart.
    EXPECT_EQ(readInt("-1"), -1);
    EXPECT_EQ(readInt("-250"), -250);
    EXPECT_EQ(readInt("12abc"), 12);
    EXPECT_EQ(readInt("abc"), 0);
    EXPECT_EQ(readInt("99999999999"), 2147483647);
    // A value holding "&" reads only up to it.
    EXPECT_EQ(DBUtil::getStringColumn(DBUtil::DES_EncryptionRowsColumns(KEY, "ab&cd", "", kTag), "",
                                      kTag),
              "ab");
}

TEST(CellTest, PlainFormReaders) {
    EXPECT_EQ(DBUtil::getStringID(DBUtil::DES_Encryption(KEY, "2026-12-27")), "2026-12-27");
    EXPECT_EQ(DBUtil::getIntID(DBUtil::DES_Encryption(KEY, "6")), 6);
    EXPECT_EQ(DBUtil::getIntID(""), 0);
    EXPECT_EQ(DBUtil::getStringID(""), "");
}

TEST(CellTest, VectorOfOnePositions) {
    const std::string cell = DBUtil::DES_EncryptionRowsColumns(KEY, "0110", "", kTag);
    // Positions count from 0: the text 0110 has its ones at 1 and 2.
    EXPECT_EQ(DBUtil::getVectorIntColumn(cell, "", kTag), (std::vector<int>{1, 2}));
    EXPECT_TRUE(DBUtil::getVectorIntColumn("", "", kTag).empty());
}

TEST(CellTest, TextsLongerThanTheReadersLimitFail) {
    const std::string fits(DBUtil::kMaxCellText - 4, '7');  // with "&" and the tag: 1023
    // One character more than fits: with "&" and the tag the text comes to kMaxCellText + 1 and
    // the readers refuse it.
    const std::string tooLong(DBUtil::kMaxCellText - 3, '7');
    EXPECT_EQ(
        DBUtil::getStringColumn(DBUtil::DES_EncryptionRowsColumns(KEY, fits, "", kTag), "", kTag),
        fits);
    EXPECT_EQ(DBUtil::getStringColumn(DBUtil::DES_EncryptionRowsColumns(KEY, tooLong, "", kTag), "",
                                      kTag),
              "");
    EXPECT_EQ(
        DBUtil::getIntColumn(DBUtil::DES_EncryptionRowsColumns(KEY, tooLong, "", kTag), "", kTag),
        -1);
    const std::string longId(DBUtil::kMaxCellText + 1, '1');
    EXPECT_EQ(DBUtil::getStringID(DBUtil::DES_Encryption(KEY, longId)), "");
    // The plain decrypt itself is not bounded.
    std::string out;
    EXPECT_EQ(DBUtil::DES_Decrypt(KEY, DBUtil::DES_Encryption(KEY, longId), out), 0);
    EXPECT_EQ(out, longId);
}

TEST(CellTest, ColumnTagsAreFrozen) {
    // These values are part of every save file: a change here makes old files unreadable.
    const std::pair<const char*, const char*> frozen[] = {
        {column_tag::kBloodVolume, "Hbq"},
        {column_tag::kLifeValue, "Lvf"},
        {column_tag::kGoldValue, "Gdk"},
        {column_tag::kDollarValue, "Dlw"},
        {column_tag::kCurrentLevel, "Clz"},
        {column_tag::kCurrentPlan, "Cpx"},
        {column_tag::kIsUserable, "Usj"},
        {column_tag::kSpeed, "Spy"},
        {column_tag::kDefense, "Dfm"},
        {column_tag::kBulletAttack, "Bav"},
        {column_tag::kSpecialWeaponAttack, "Swn"},
        {column_tag::kDeepestPageNum, "Dpg"},
        {column_tag::kMaxCheckpoint, "Mcb"},
        {column_tag::kOpenPageNum, "Opt"},
        {column_tag::kGameTime, "Gth"},
        {column_tag::kSimIsValid, "Sir"},
    };
    std::set<std::string> distinct;
    for (const auto& [tag, value] : frozen) {
        EXPECT_STREQ(tag, value);
        // The set ends up smaller if two tags are equal, and a cell of one such column would then
        // pass the other's tag check.
        distinct.insert(tag);
    }
    EXPECT_EQ(distinct.size(), 16u);
}

}  // namespace
