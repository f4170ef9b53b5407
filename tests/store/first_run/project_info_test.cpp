/*
 * Checks the single install record in projectInfo: how its cells are stored, changed and read
 * back. insertRecord creates just that table and sends the values through
 * transformationProjectInfo into a DBInfo, which execInsert writes. The tests then read through
 * the bean, or look at the raw cells with rawValue where the stored form matters.
 */
#include <sqlite3.h>

#include "store/db_util.h"
#include "store/project_info_bean.h"
#include "store/schema.h"
#include "store_fixture.h"

namespace {

class ProjectInfoTest : public StoreTest {
protected:
    // Does not go through initDB, which would put its own first record into the table. Only the
    // two ids vary; the other four values are fixed and the tests rely on them.
    void insertRecord(const std::string& businessID, const std::string& packageID) {
        DBUtil::openOnFirstUse();
        ASSERT_EQ(DBUtil::execSql(schema::kCreateProjectInfo), SQLITE_OK);
        DBInfo info;
        ProjectInfoBean::transformationProjectInfo(businessID, packageID, "017", "001", "1.0", "0",
                                                   &info);
        ASSERT_EQ(DBUtil::execInsert(schema::kProjectInfoTable, info), SQLITE_OK);
    }
};

}  // namespace

TEST_F(ProjectInfoTest, EveryCellIsPlainForm) {
    insertRecord("biz", "pkg");
    const char* columns[] = {"businessID", "packageID", "projectID",
                             "chargingID", "DBVersion", "isSend"};
    const char* values[] = {"biz", "pkg", "017", "001", "1.0", "0"};
    // The cells depend on key and text alone, with no row or column text mixed in, so enciphering
    // the value again must give the identical cell.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rawValue(std::string("select ") + columns[i] + " from projectInfo"),
                  DBUtil::DES_Encryption(KEY, values[i]))
            << columns[i];
    }
}

TEST_F(ProjectInfoTest, SendFlagChangesAloneAndLongIdsReadBackWhole) {
    // Ids come from the Java part and may be of any length.
    const std::string longBusiness(3000, 'b');
    // The last letter takes two bytes in UTF-8, both above 0x7F, so this also shows that such
    // bytes survive the cipher.
    const std::string longPackage = std::string(1500, 'p') + "ä";
    insertRecord(longBusiness, longPackage);
    ASSERT_EQ(DBUtil::updateIsSendToDB("1"), 0);

    ProjectInfoBean bean;
    ASSERT_EQ(DBUtil::getProjectInfoFromDB(&bean), 0);
    EXPECT_EQ(bean.getBusinessID(), longBusiness);
    EXPECT_EQ(bean.getPackageID(), longPackage);
    EXPECT_EQ(bean.getProjectID(), "017");
    EXPECT_EQ(bean.getChargingID(), "001");
    EXPECT_EQ(bean.getisSend(), "1");

    // Each update changes its own column: the flag set before must still be "1" after the charging
    // id has changed.
    ASSERT_EQ(DBUtil::updateChargingIDToDB("042"), 0);
    ASSERT_EQ(DBUtil::getProjectInfoFromDB(&bean), 0);
    EXPECT_EQ(bean.getChargingID(), "042");
    EXPECT_EQ(bean.getisSend(), "1");
}

TEST_F(ProjectInfoTest, NoRowLeavesTheBeanUntouched) {
    DBUtil::openOnFirstUse();
    ASSERT_EQ(DBUtil::execSql(schema::kCreateProjectInfo), SQLITE_OK);
    ProjectInfoBean bean;
    bean.setBusinessID("kept");
    EXPECT_EQ(DBUtil::getProjectInfoFromDB(&bean), 1);
    EXPECT_EQ(bean.getBusinessID(), "kept");
    // No table at all: the update fails and says so.
    ASSERT_EQ(DBUtil::execSql("DROP TABLE projectInfo"), SQLITE_OK);
    EXPECT_EQ(DBUtil::updateIsSendToDB("1"), 1);
}

TEST_F(ProjectInfoTest, DamagedCellReadsEmptyAndTheRestReadsNormally) {
    insertRecord("biz", "pkg");
    std::string cell = rawValue("select isSend from projectInfo");
    // Whatever the first character was, this gives a different one: '0' turns into '1', anything
    // else into '0'.
    cell[0] = cell[0] == '0' ? '1' : '0';  // a wrong check character
    ASSERT_EQ(DBUtil::execSql("update projectInfo set isSend='" + cell + "'"), SQLITE_OK);

    ProjectInfoBean bean;
    // One damaged cell does not fail the read. The call still returns 0, and only the field
    // concerned comes back empty.
    ASSERT_EQ(DBUtil::getProjectInfoFromDB(&bean), 0);
    EXPECT_EQ(bean.getisSend(), "");
    EXPECT_EQ(bean.getBusinessID(), "biz");
    EXPECT_EQ(bean.getPackageID(), "pkg");
    EXPECT_EQ(bean.getProjectID(), "017");
}
