/*
 * Checks how plane data travels between the airplaneInfo table and AirplaneInfoBean objects.
 * getAllPlaneInfo fills a PlaneList in orderID order and getPlaneInfoByID fills a single bean,
 * while the bean's own updates change the row and, when that succeeds, the bean. Ids are stored
 * enciphered without a tag and the levels enciphered with their column's tag, whereas orderID is
 * plain text. The database tests create the table first, either alone or through
 * createFirstRunTables, and some drop it again to see how a failing statement is handled.
 */
#include <gtest/gtest.h>

#include "store/airplane_info_bean.h"
#include "store/column_tags.h"
#include "store/plane_list.h"
#include "store/schema.h"
#include "store_fixture.h"

namespace {

using AirplaneInfoTest = StoreTest;

// The stored cell of one plane's column, found as the store finds it: by the enciphered id.
std::string storedCell(const char* column, const std::string& planeId) {
    // Enciphering is deterministic, so the id can be matched as cipher text in the where clause.
    // More or fewer than one row gives a marker text instead, which makes a comparison fail
    // readably rather than index an empty result.
    DBRows rows;
    DBUtil::execSelect(std::string("select ") + column + " from airplaneInfo where planeID='" +
                           DBUtil::DES_Encryption(KEY, planeId) + "'",
                       rows);
    return rows.size() == 1 ? rows[0].at(column) : std::string("<no row>");
}

TEST(AirplaneInfoBeanTest, NewBeanReadsZeroAndEmpty) {
    AirplaneInfoBean bean;
    EXPECT_EQ(bean.getPlaneID(), "");
    EXPECT_EQ(bean.getIsUserable(), 0);
    EXPECT_EQ(bean.getorderID(), 0);
    EXPECT_EQ(bean.getspeed(), 0);
    EXPECT_EQ(bean.getdefense(), 0);
    EXPECT_EQ(bean.getbulletAttack(), 0);
    EXPECT_EQ(bean.getSpecialWeaponAttack(), 0);
}

// An index outside the list, here 0 when empty, 2 of two and -1, gives a null pointer. append
// takes a unique_ptr, so the list owns the beans and beanAt only lends them.
TEST(PlaneListTest, BoundedAccessor) {
    PlaneList list;
    EXPECT_EQ(list.beanAt(0), nullptr);
    list.append(std::make_unique<AirplaneInfoBean>());
    list.append(std::make_unique<AirplaneInfoBean>());
    EXPECT_NE(list.beanAt(0), nullptr);
    EXPECT_NE(list.beanAt(1), nullptr);
    EXPECT_EQ(list.beanAt(2), nullptr);
    EXPECT_EQ(list.beanAt(-1), nullptr);
}

// Rows written as the file holds them, every column different, so that two columns swapped on
// the way in would show; the level cells carry the plane's id as row text, as after an upgrade.
TEST_F(AirplaneInfoTest, LoadTakesEachColumnIntoItsOwnField) {
    DBUtil::openOnFirstUse();
    ASSERT_EQ(DBUtil::execSql(schema::kCreateAirplaneInfo), 0);
    struct Plane {
        const char* id;
        const char* usable;
        const char* order;
        const char* speed;
        const char* defense;
        const char* attack;
        const char* special;
    };
    const Plane planes[] = {{"4", "1", "1", "6", "7", "8", "9"},
                            {"2", "0", "0", "20", "19", "18", "17"}};
    for (const Plane& p : planes) {
        auto cell = [&](const char* value, const char* tag) {
            return "'" + DBUtil::DES_EncryptionRowsColumns(KEY, value, p.id, tag) + "'";
        };
        // The values go in by position, so their order must match the column order of
        // kCreateAirplaneInfo. Only planeID and orderID lack a tag: the first is enciphered alone
        // and the second is left as plain text.
        ASSERT_EQ(DBUtil::execSql("insert into airplaneInfo values('" +
                                  DBUtil::DES_Encryption(KEY, p.id) + "'," +
                                  cell(p.usable, column_tag::kIsUserable) + ",'" + p.order + "'," +
                                  cell(p.speed, column_tag::kSpeed) + "," +
                                  cell(p.defense, column_tag::kDefense) + "," +
                                  cell(p.attack, column_tag::kBulletAttack) + "," +
                                  cell(p.special, column_tag::kSpecialWeaponAttack) + ")"),
                  0);
    }
    PlaneList list;
    DBUtil::getAllPlaneInfo(&list);
    ASSERT_EQ(list.size(), 2u);
    for (int index = 0; index < 2; ++index) {
        // Plane 4 is inserted first but has orderID 1, so plane 2 comes out at index 0 and the
        // expected entries are taken in reverse.
        const Plane& expected = planes[1 - index];  // orderID order
        const AirplaneInfoBean* plane = list.beanAt(index);
        SCOPED_TRACE(expected.id);
        EXPECT_EQ(plane->getPlaneID(), expected.id);
        EXPECT_EQ(plane->getIsUserable(), std::stoi(expected.usable));
        EXPECT_EQ(plane->getorderID(), index);
        EXPECT_EQ(plane->getspeed(), std::stoi(expected.speed));
        EXPECT_EQ(plane->getdefense(), std::stoi(expected.defense));
        EXPECT_EQ(plane->getbulletAttack(), std::stoi(expected.attack));
        EXPECT_EQ(plane->getSpecialWeaponAttack(), std::stoi(expected.special));
    }
    AirplaneInfoBean one;
    ASSERT_EQ(DBUtil::getPlaneInfoByID("4", &one), 0);
    EXPECT_EQ(one.getPlaneID(), "4");
    EXPECT_EQ(one.getorderID(), 1);
    EXPECT_EQ(one.getdefense(), 7);
    EXPECT_EQ(one.getSpecialWeaponAttack(), 9);
}

TEST_F(AirplaneInfoTest, ListFollowsOrderIdNotInsertOrder) {
    DBUtil::openOnFirstUse();
    ASSERT_EQ(DBUtil::execSql(schema::kCreateAirplaneInfo), 0);
    // The third argument is the orderID: plane 2 goes in first with 1 and plane 1 second with 0,
    // so insert order and list order disagree.
    ASSERT_EQ(DBUtil::insertAirplaneInfoToDB("2", 0, 1, 5, 5, 5, 5), 0);
    ASSERT_EQ(DBUtil::insertAirplaneInfoToDB("1", 1, 0, 5, 5, 5, 5), 0);
    PlaneList list;
    DBUtil::getAllPlaneInfo(&list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.beanAt(0)->getPlaneID(), "1");
    EXPECT_EQ(list.beanAt(1)->getPlaneID(), "2");
}

TEST_F(AirplaneInfoTest, LevelUpdatesReachTheRowAndSurviveARefill) {
    createFirstRunTables();
    PlaneList list;
    DBUtil::getAllPlaneInfo(&list);
    AirplaneInfoBean* plane3 = list.beanAt(2);
    ASSERT_NE(plane3, nullptr);
    recordStatements();

    // Pointers to members let one loop drive the four update and get pairs. The values 6, 7, 20
    // and 9 differ, so an update landing in the wrong column would show.
    struct Level {
        const char* column;
        int (AirplaneInfoBean::*update)(int);
        int (AirplaneInfoBean::*get)() const;
        int value;
    };
    const Level levels[] = {
        {"speed", &AirplaneInfoBean::updatespeed, &AirplaneInfoBean::getspeed, 6},
        {"defense", &AirplaneInfoBean::updatedefense, &AirplaneInfoBean::getdefense, 7},
        {"bulletAttack", &AirplaneInfoBean::updatebulletAttack, &AirplaneInfoBean::getbulletAttack,
         20},
        {"SpecialWeaponAttack", &AirplaneInfoBean::updateSpecialWeaponAttack,
         &AirplaneInfoBean::getSpecialWeaponAttack, 9},
    };
    for (const Level& level : levels) {
        SCOPED_TRACE(level.column);
        // Cleared for each level, since the count below expects exactly two statements: the update
        // and the select that storedCell runs afterwards.
        statements_.clear();
        ASSERT_EQ((plane3->*level.update)(level.value), 0);
        EXPECT_EQ((plane3->*level.get)(), level.value);
        const std::string stored = storedCell(level.column, "3");
        ASSERT_EQ(statements_.size(), 2u);
        EXPECT_EQ(statements_[0], std::string("update airplaneInfo set ") + level.column + "='" +
                                      stored + "'where planeID='" +
                                      DBUtil::DES_Encryption(KEY, "3") + "'");
    }

    DBUtil::getAllPlaneInfo(&list);
    // A refill replaces the beans, so the pointer taken before it must not be used again. The
    // values now come from the rows rather than from what the updates left in memory.
    plane3 = list.beanAt(2);
    ASSERT_NE(plane3, nullptr);
    EXPECT_EQ(plane3->getspeed(), 6);
    EXPECT_EQ(plane3->getdefense(), 7);
    EXPECT_EQ(plane3->getbulletAttack(), 20);
    EXPECT_EQ(plane3->getSpecialWeaponAttack(), 9);
    // Only plane 3 changed.
    EXPECT_EQ(list.beanAt(1)->getspeed(), 5);
    EXPECT_EQ(list.beanAt(3)->getspeed(), 5);
}

TEST_F(AirplaneInfoTest, UnlockThenReload) {
    createFirstRunTables();
    PlaneList list;
    DBUtil::getAllPlaneInfo(&list);
    AirplaneInfoBean* plane2 = list.beanAt(1);
    ASSERT_EQ(plane2->getIsUserable(), 0);

    ASSERT_EQ(DBUtil::UnlockIsUserable("2"), 0);
    EXPECT_EQ(plane2->getIsUserable(), 0);  // beans are not touched
    // Refills the list's own bean in place, which is how an unlock made straight in the table
    // becomes visible without reloading the whole list.
    ASSERT_EQ(DBUtil::getPlaneInfoByID("2", plane2), 0);
    EXPECT_EQ(plane2->getIsUserable(), 1);
    EXPECT_EQ(plane2->getPlaneID(), "2");
    EXPECT_EQ(plane2->getorderID(), 1);

    // The new cell carries the id as row text; it reads with an empty row text all the same.
    const std::string cell = storedCell("isUserable", "2");
    EXPECT_EQ(cell, DBUtil::DES_EncryptionRowsColumns(KEY, "1", "2", column_tag::kIsUserable));

    DBUtil::getAllPlaneInfo(&list);
    EXPECT_EQ(list.beanAt(1)->getIsUserable(), 1);
    EXPECT_EQ(list.beanAt(2)->getIsUserable(), 0);
}

TEST_F(AirplaneInfoTest, BeanUnlockPlane) {
    createFirstRunTables();
    PlaneList list;
    DBUtil::getAllPlaneInfo(&list);
    AirplaneInfoBean* plane5 = list.beanAt(4);
    ASSERT_EQ(plane5->UnlockPlane(), 0);
    EXPECT_EQ(plane5->getIsUserable(), 1);
    EXPECT_EQ(storedCell("isUserable", "5"),
              DBUtil::DES_EncryptionRowsColumns(KEY, "1", "5", column_tag::kIsUserable));

    // With the table gone the update fails, and the bean must keep 0: its flag may change only
    // after the row has been written.
    ASSERT_EQ(DBUtil::execSql("drop table airplaneInfo"), 0);
    AirplaneInfoBean* plane6 = list.beanAt(5);
    EXPECT_EQ(plane6->UnlockPlane(), 1);
    EXPECT_EQ(plane6->getIsUserable(), 0);
}

TEST_F(AirplaneInfoTest, UnknownIdAndRefusedStatements) {
    createFirstRunTables();
    AirplaneInfoBean bean;
    ASSERT_EQ(DBUtil::getPlaneInfoByID("1", &bean), 0);

    AirplaneInfoBean untouched = bean;
    EXPECT_EQ(DBUtil::getPlaneInfoByID("7", &bean), 1);
    EXPECT_EQ(bean.getPlaneID(), "1");
    EXPECT_EQ(bean.getspeed(), untouched.getspeed());

    // An id no row has: the update matches nothing, reports success, and the value lives in
    // the bean only.
    EXPECT_EQ(DBUtil::UpdateAirplaneInfospeed("7", 9), 0);
    AirplaneInfoBean stranger;
    // setPlaneID is given the enciphered id, the form in which the column holds it and in which
    // the update's where clause looks for it.
    stranger.setPlaneID(DBUtil::DES_Encryption(KEY, "7"));
    EXPECT_EQ(stranger.updatespeed(9), 0);
    EXPECT_EQ(stranger.getspeed(), 9);
    EXPECT_EQ(rawValue("select count(*) from airplaneInfo"), "6");

    ASSERT_EQ(DBUtil::execSql("drop table airplaneInfo"), 0);
    EXPECT_EQ(bean.updatespeed(12), 1);
    // Unlike an update that matches no row, a refused statement returns 1 and the bean keeps its
    // old speed of 5.
    EXPECT_EQ(bean.getspeed(), 5);
    EXPECT_EQ(DBUtil::UnlockIsUserable("2"), 1);
}

TEST_F(AirplaneInfoTest, RefillsReplaceTheBeansAndAnEmptyTableEmptiesTheList) {
    createFirstRunTables();
    PlaneList list;
    // Five refills must leave six beans and not thirty, so each one has to clear the list before
    // adding.
    for (int visit = 0; visit < 5; ++visit) {
        DBUtil::getAllPlaneInfo(&list);
        EXPECT_EQ(list.size(), 6u);
    }
    ASSERT_EQ(DBUtil::execSql("delete from airplaneInfo"), 0);
    DBUtil::getAllPlaneInfo(&list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.beanAt(0), nullptr);

    DBUtil::getAllPlaneInfo(&list);
    ASSERT_EQ(DBUtil::execSql("drop table airplaneInfo"), 0);
    DBUtil::getAllPlaneInfo(&list);  // the select fails: the list still ends up empty
    EXPECT_TRUE(list.empty());
}

TEST_F(AirplaneInfoTest, TamperedUsableFlagReadsMinusOne) {
    createFirstRunTables();
    // A speed cell copied into the usable column fails the usable column's tag check.
    ASSERT_EQ(DBUtil::execSql("update airplaneInfo set isUserable = speed"), 0);
    PlaneList list;
    DBUtil::getAllPlaneInfo(&list);
    ASSERT_EQ(list.size(), 6u);
    // A failed check gives -1, distinct from both 0 and 1, and stays within its column: the speed
    // cell still reads 5.
    EXPECT_EQ(list.beanAt(0)->getIsUserable(), -1);
    EXPECT_EQ(list.beanAt(0)->getspeed(), 5);
}

}  // namespace
