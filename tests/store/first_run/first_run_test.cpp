/*
 * Checks how DBUtil::initDB builds the save file and what later starts do with it. It looks for
 * each of the four tables, creates a missing one and writes its first rows, and leaves an existing
 * one alone. expectFirstRunContents states the complete first contents and is used both for a
 * fresh folder and for the start after a failed one. Failures are produced through an SQLite
 * authorizer that refuses a chosen insert.
 */
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "store/airplane_info_bean.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/project_info_bean.h"
#include "store/schema.h"
#include "store/user_info_bean.h"
#include "store_fixture.h"

namespace {

class FirstRunTest : public StoreTest {
protected:
    // A later start of the app: a new connection to the same file.
    int restart() {
        // The close has to come first: openDB keeps a connection that is already open, so nothing
        // would be opened anew.
        DBUtil::closeDB();
        return DBUtil::initDB();
    }
    int rowCount(const char* table) {
        return std::stoi(rawValue(std::string("select count(*) from ") + table));
    }
    bool tableExists(const char* table) {
        // Asking sqlite_master works for a missing table too, where a count on the table itself
        // would be an SQL error.
        return rawValue(std::string("select count(*) from sqlite_master where type='table' and "
                                    "name='") +
                        table + "'") != "0";
    }

    // An ASSERT in here ends only this helper, not the test that calls it.
    void expectFirstRunContents() {
        ProjectInfoBean project;
        ASSERT_EQ(DBUtil::getProjectInfoFromDB(&project), 0);
        // Without the Java part both ids fall back on "ZUQ".
        EXPECT_EQ(project.getBusinessID(), "ZUQ");
        EXPECT_EQ(project.getPackageID(), "ZUQ");
        EXPECT_EQ(project.getProjectID(), "017");
        EXPECT_EQ(project.getChargingID(), "001");
        EXPECT_EQ(project.getisSend(), "0");
        EXPECT_EQ(rowCount("projectInfo"), 1);
        // An empty database version: the plain-form cell of the empty text.
        EXPECT_EQ(rawValue("select DBVersion from projectInfo"), "d");

        EXPECT_TRUE(tableExists("everyDayInfo"));
        EXPECT_EQ(rowCount("everyDayInfo"), 0);

        UserInfoBean user;
        ASSERT_EQ(DBUtil::getUserInfoFromDB(&user), 0);
        EXPECT_EQ(rowCount("userInfo"), 1);
        EXPECT_EQ(user.getbloodVolume(), 2);
        EXPECT_EQ(user.getlifeValue(), 2);
        EXPECT_EQ(user.getgoldValue(), 40);
        EXPECT_EQ(user.getdollarValue(), 1000);
        EXPECT_EQ(user.getcurrentLevel(), 1);
        EXPECT_EQ(user.getcurrentPlan(), "1");

        PlaneList planes;
        DBUtil::getAllPlaneInfo(&planes);
        ASSERT_EQ(planes.size(), 6u);
        // Ids count from 1 and places from 0, so plane 1 has place 0 and plane 6 has place 5. Only
        // plane 1 is usable at the start.
        for (int i = 0; i < 6; ++i) {
            const AirplaneInfoBean* plane = planes.beanAt(i);
            SCOPED_TRACE("plane " + std::to_string(i + 1));
            EXPECT_EQ(plane->getPlaneID(), std::to_string(i + 1));
            EXPECT_EQ(plane->getIsUserable(), i == 0 ? 1 : 0);
            EXPECT_EQ(plane->getorderID(), i);
            EXPECT_EQ(plane->getspeed(), 5);
            EXPECT_EQ(plane->getdefense(), 5);
            EXPECT_EQ(plane->getbulletAttack(), 5);
            EXPECT_EQ(plane->getSpecialWeaponAttack(), 5);
        }
        // The order is stored as plain decimal text.
        EXPECT_EQ(rawValue("select group_concat(orderID) from airplaneInfo"), "0,1,2,3,4,5");
    }
};

// Refuses the n-th insert into one table: a first run that fails half way.
struct InsertRefusal {
    std::string table;
    int refuseAt;
    int seen = 0;

    // SQLite calls this while it compiles a statement, so it counts prepared inserts, not rows.
    // Creating a table also reports an insert, into sqlite_master, which the name comparison
    // leaves out.
    static int authorize(void* self, int action, const char* table, const char*, const char*,
                         const char*) {
        auto* refusal = static_cast<InsertRefusal*>(self);
        // The counter comes after the name test, so it rises only for the chosen table. Comparing
        // with == refuses exactly one insert: with refuseAt 3, planes 1 and 2 pass and the third
        // is denied.
        if (action == SQLITE_INSERT && table != nullptr && refusal->table == table &&
            ++refusal->seen == refusal->refuseAt) {
            return SQLITE_DENY;
        }
        return SQLITE_OK;
    }
};

}  // namespace

TEST_F(FirstRunTest, FreshFolderGetsTheFirstRunRows) {
    EXPECT_EQ(DBUtil::initDB(), SQLITE_OK);
    EXPECT_TRUE(std::filesystem::exists(savePath()));
    expectFirstRunContents();
}

TEST_F(FirstRunTest, LaterStartRunsOnlyTheExistenceQueries) {
    DBUtil::initDB();
    ASSERT_EQ(DBUtil::updataDBgoldValue(777), 0);
    DBUtil::closeDB();

    // Recording begins while no connection is open, so that it covers the next initDB from its
    // first statement on.
    recordStatements();
    EXPECT_EQ(DBUtil::initDB(), SQLITE_OK);
    // An ASSERT, because the loop below indexes four entries. One create or insert on top of the
    // existence queries would change the count.
    ASSERT_EQ(statements_.size(), 4u);
    const char* tables[] = {"projectInfo", "everyDayInfo", "userInfo", "airplaneInfo"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(statements_[i],
                  std::string("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='") +
                      tables[i] + "'");
    }
    UserInfoBean user;
    DBUtil::getUserInfoFromDB(&user);
    EXPECT_EQ(user.getgoldValue(), 777);
}

TEST_F(FirstRunTest, DroppedTableAloneIsCreatedAndSeededAgain) {
    DBUtil::initDB();
    // The send flag and plane 4 are moved away from their first values, so seeding these tables
    // again would show up as "0" and 0.
    ASSERT_EQ(DBUtil::updateIsSendToDB("1"), 0);
    ASSERT_EQ(DBUtil::UnlockIsUserable("4"), 0);
    ASSERT_EQ(DBUtil::execSql("DROP TABLE userInfo"), SQLITE_OK);

    restart();
    UserInfoBean user;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&user), 0);
    EXPECT_EQ(rowCount("userInfo"), 1);
    EXPECT_EQ(user.getdollarValue(), 1000);
    // The other tables keep what they had.
    ProjectInfoBean project;
    DBUtil::getProjectInfoFromDB(&project);
    EXPECT_EQ(project.getisSend(), "1");
    EXPECT_EQ(rowCount("projectInfo"), 1);
    AirplaneInfoBean plane;
    ASSERT_EQ(DBUtil::getPlaneInfoByID("4", &plane), 0);
    EXPECT_EQ(plane.getIsUserable(), 1);
    EXPECT_EQ(rowCount("airplaneInfo"), 6);
}

TEST_F(FirstRunTest, FailedFirstRunIsUndoneAndDoneWholeAtTheNextStart) {
    struct Case {
        const char* table;
        int refuseAt;
    };
    for (Case c : {Case{"airplaneInfo", 3}, Case{"userInfo", 1}, Case{"projectInfo", 1}}) {
        SCOPED_TRACE(c.table);
        // Gives each case an empty folder. The framework calls TearDown once more after the test,
        // which matches the last SetUp here.
        TearDown();
        SetUp();
        // The authorizer belongs to a connection, so the connection must exist before initDB
        // starts its inserts.
        DBUtil::openOnFirstUse();
        InsertRefusal refusal{c.table, c.refuseAt};
        sqlite3_set_authorizer(DBUtil::pDB, &InsertRefusal::authorize, &refusal);
        DBUtil::initDB();
        EXPECT_FALSE(tableExists(c.table));  // no empty or short table is left behind
        EXPECT_EQ(rowCount("everyDayInfo"), 0);
        // The connection holds a pointer to the local refusal, so it has to let go before this
        // round ends.
        sqlite3_set_authorizer(DBUtil::pDB, nullptr, nullptr);

        EXPECT_EQ(restart(), SQLITE_OK);
        expectFirstRunContents();
    }
}

TEST_F(FirstRunTest, AFileThatIsNoDatabaseIsLeftAsItIs) {
    const std::string garbage = "this is not a save file\n";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before SQLite opens it.
    std::ofstream(savePath()) << garbage;
    EXPECT_NE(DBUtil::initDB(), SQLITE_OK);
    ProjectInfoBean project;
    EXPECT_EQ(DBUtil::getProjectInfoFromDB(&project), 1);
    // Closed before the comparison, so that whatever closing might do to the file is covered too.
    DBUtil::closeDB();
    std::stringstream contents;
    contents << std::ifstream(savePath()).rdbuf();
    EXPECT_EQ(contents.str(), garbage);
}

TEST_F(FirstRunTest, AddColumnOnceOnly) {
    DBUtil::initDB();
    EXPECT_EQ(DBUtil::addColumnInTable("userInfo", "extraValue"), 0);
    // SQLite refuses a duplicate column name, which comes back as 1; the column count below
    // confirms that the first one stayed single.
    EXPECT_EQ(DBUtil::addColumnInTable("userInfo", "extraValue"), 1);
    EXPECT_EQ(rawValue("select count(*) from pragma_table_info('userInfo') where "
                       "name='extraValue'"),
              "1");
}

TEST_F(FirstRunTest, UploadCheckComparesDatabaseVersions) {
    DBUtil::openOnFirstUse();
    ASSERT_EQ(DBUtil::execSql(schema::kCreateProjectInfo), SQLITE_OK);
    // isUploadDB has three answers: -1 without a record, 0 when the app's version sorts after the
    // stored one, and 1 otherwise.
    EXPECT_EQ(DBUtil::isUploadDB(), -1);  // no install record
    // initDB fills only tables it creates itself. Left in place, the empty projectInfo would count
    // as existing and get no row.
    ASSERT_EQ(DBUtil::execSql("DROP TABLE projectInfo"), SQLITE_OK);
    DBUtil::initDB();
    // Without the Java part its version is empty, which never sorts after the stored one.
    EXPECT_EQ(DBUtil::isUploadDB(), 1);
}
