// Statements from several threads at once, as the statistics workers run them beside the main
// thread's bean updates. Run under ThreadSanitizer: a statement text built outside the store
// lock, or a connection used outside it, shows up as a race or as a wrong value.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "store/plane_list.h"
#include "store/user_info_bean.h"
#include "store_fixture.h"

namespace {

using StoreConcurrencyTest = StoreTest;

constexpr int kWorkers = 4;
constexpr int kRounds = 60;

TEST_F(StoreConcurrencyTest, WorkersAndMainThreadShareTheStore) {
    createFirstRunTables();
    ASSERT_EQ(DBUtil::execSql("CREATE TABLE workerRows(worker TEXT PRIMARY KEY, value TEXT)"),
              SQLITE_OK);
    for (int w = 0; w < kWorkers; ++w) {
        ASSERT_EQ(DBUtil::execSql("insert into workerRows values('" + std::to_string(w) + "','')"),
                  SQLITE_OK);
    }
    // A fresh connection opened by whichever thread comes first, as before the start screen.
    DBUtil::closeDB();

    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([w, &failures] {
            const std::string worker = std::to_string(w);
            for (int round = 0; round < kRounds; ++round) {
                const std::string value = worker + ":" + std::to_string(round);
                DBRows rows;
                DBUtil::openOnFirstUse();
                DBInfo info;
                info.insert("value", value);
                info.inserWhere("worker", worker);
                if (DBUtil::execUpdate("workerRows", info) != SQLITE_OK) {
                    ++failures;
                }
                if (DBUtil::execSelect("select value from workerRows where worker='" + worker + "'",
                                       rows) != SQLITE_OK ||
                    rows.size() != 1 || rows[0]["value"] != value) {
                    ++failures;
                }
                UserInfoBean own;
                if (DBUtil::getUserInfoFromDB(&own) != 0 || own.getlifeValue() != 2) {
                    ++failures;
                }
            }
        });
    }

    UserInfoBean user;
    PlaneList planes;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&user), 0);
    for (int round = 0; round < kRounds; ++round) {
        EXPECT_EQ(user.updategoldValue(user.getgoldValue() + 1), 0);
        DBUtil::getAllPlaneInfo(&planes);
        ASSERT_EQ(planes.size(), 6u);
        AirplaneInfoBean* plane = planes.beanAt(round % 6);
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->updatespeed(plane->getspeed() + 1), 0);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(user.getgoldValue(), 40 + kRounds);
    UserInfoBean reloaded;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&reloaded), 0);
    EXPECT_EQ(reloaded.getgoldValue(), 40 + kRounds);
    DBUtil::getAllPlaneInfo(&planes);
    int speedTotal = 0;
    for (int index = 0; index < 6; ++index) {
        speedTotal += planes.beanAt(index)->getspeed();
    }
    EXPECT_EQ(speedTotal, 6 * 5 + kRounds);
}

}  // namespace
