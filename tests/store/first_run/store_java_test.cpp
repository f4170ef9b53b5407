/*
 * Runs the store against a real Java VM to check which Java texts end up in the save file. Each
 * test starts the VM before initDB, because the install record is written there and takes the ids
 * and the version at that moment. Texts can be changed later with setJavaProperty, and the checks
 * read them back through the beans or from the raw version cell.
 */
#include <sqlite3.h>

#include "engine/jni/jvm_test_support.h"
#include "store/db_util.h"
#include "store/every_day_statistic_bean.h"
#include "store/project_info_bean.h"
#include "store_fixture.h"

// The save store with the app's Java part in the process: the texts it gives reach the file.
using vorlenk::testing::javaPartJar;
using vorlenk::testing::setJavaProperty;
using vorlenk::testing::startTestJvm;

namespace {

class StoreWithJava : public StoreTest {
protected:
    // Takes the version straight from its cell and deciphers it with the store's key, so the check
    // does not depend on a bean.
    std::string storedDBVersion() {
        std::string version;
        DBUtil::DES_Decrypt(KEY, rawValue("select DBVersion from projectInfo"), version);
        return version;
    }
};

}  // namespace

TEST_F(StoreWithJava, InstallRecordTakesTheJavaTexts) {
    ASSERT_TRUE(
        startTestJvm(javaPartJar(), {"-Dvorlenk.businessID=shop-7", "-Dvorlenk.dbVersion=2.1"}));
    setJavaProperty("vorlenk.packageID", "paket-ü");
    DBUtil::initDB();
    ProjectInfoBean project;
    ASSERT_EQ(DBUtil::getProjectInfoFromDB(&project), 0);
    EXPECT_EQ(project.getBusinessID(), "shop-7");
    EXPECT_EQ(project.getPackageID(), "paket-ü");
    EXPECT_EQ(storedDBVersion(), "2.1");
    // The app's version sorts after the stored one only once the app is newer.
    EXPECT_EQ(DBUtil::isUploadDB(), 1);
    // Only the Java side changes; the record still holds "2.1". The answer turns to 0 because
    // isUploadDB asks for the app's version at each call.
    setJavaProperty("vorlenk.dbVersion", "2.2");
    EXPECT_EQ(DBUtil::isUploadDB(), 0);
}

TEST_F(StoreWithJava, EmptyJavaIdsBecomeZuq) {
    // The desktop defaults: no business or package id; the build's database version.
    ASSERT_TRUE(startTestJvm(javaPartJar()));
    DBUtil::initDB();
    ProjectInfoBean project;
    ASSERT_EQ(DBUtil::getProjectInfoFromDB(&project), 0);
    EXPECT_EQ(project.getBusinessID(), "ZUQ");
    EXPECT_EQ(project.getPackageID(), "ZUQ");
    // The default version comes from the build, so the test can only ask that there is one.
    EXPECT_FALSE(storedDBVersion().empty());
}

TEST_F(StoreWithJava, WithoutTheJavaClassTheInstallRecordGetsZuq) {
    // The VM starts although the jar does not exist; it is the app's class that cannot be found.
    // The ids then fall back on "ZUQ", while the version has no such fallback and is stored empty.
    ASSERT_TRUE(startTestJvm("/nonexistent/vorlenk.jar"));
    DBUtil::initDB();
    ProjectInfoBean project;
    ASSERT_EQ(DBUtil::getProjectInfoFromDB(&project), 0);
    EXPECT_EQ(project.getBusinessID(), "ZUQ");
    EXPECT_EQ(project.getPackageID(), "ZUQ");
    EXPECT_EQ(storedDBVersion(), "");
}

TEST_F(StoreWithJava, SimTextBecomesTheDaysNumber) {
    ASSERT_TRUE(startTestJvm(javaPartJar()));
    DBUtil::initDB();
    struct Case {
        const char* text;
        int stored;
    };
    // Leading digits count and the rest is ignored, so "12abc" gives 12; a text without leading
    // digits gives 0.
    for (Case c : {Case{"1", 1}, Case{"", 0}, Case{"x", 0}, Case{"0", 0}, Case{"12abc", 12}}) {
        setJavaProperty("vorlenk.simIsValid", c.text);
        const std::string today = DBUtil::getCurrentSystemTimeString();
        // An existing row is never rewritten by initEveryDayStaticstic, so it must go before each
        // new text. In the first round there is no row yet, and deleting none also returns 0.
        ASSERT_EQ(DBUtil::delEveryDayStaticstic(today), 0);
        ASSERT_EQ(DBUtil::initEveryDayStaticstic(), 0);
        EveryDayStatisticBean day;
        ASSERT_EQ(DBUtil::getEveryDayStatisticByGameDate(today, &day), 0);
        EXPECT_EQ(day.getSimIsValid(), c.stored) << "'" << c.text << "'";
    }
}
