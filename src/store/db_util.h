#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "store/cell_key.h"
#include "store/db_info.h"
#include "store/db_row.h"

struct sqlite3;
class UserInfoBean;
class AirplaneInfoBean;
class PlaneList;
class ProjectInfoBean;
class EveryDayStatisticBean;
struct UserStruct;
struct PlaneStruct;

// The save file's path: the engine's writable folder followed by the file name. Empty until the
// first database operation sets it; guarded by the store-wide lock.
extern std::string DBPATH;

// The current time in seconds when the start screen was built in this run of the app; 0 until
// then (DBUtil::initEveryDayGameData sets it).
extern int initGameData;

// Row callback of DBUtil::execSelect: appends the row to the DBRows that data points to.
int sqlite_callback(void* data, int columnCount, char** values, char** columnNames);

// The save store: every operation on the save file and its cells, as static operations.
// Record operations return 0 on success and 1 on failure; the statement runners return SQLite's
// result code. The definitions live in one source file per record.
class DBUtil {
public:
    DBUtil() = delete;

    // ---- Texts (db_cells.cpp) ------------------------------------------------------------------

    // Appends the pieces of text between occurrences of separator, from the start; the piece
    // after the last separator is always appended, even when empty ("" gives one empty piece).
    static void splitString(const std::string& text, char separator,
                            std::vector<std::string>& pieces);

    // ---- Cells: enciphered, check-marked values (db_cells.cpp) -------------------------------
    //
    // A cell is one check character (the first lower-case hex digit of the MD5 of the rest)
    // followed by the upper-case hex of the DES-ECB blocks of the value. A plain-form cell
    // enciphers the value alone; a tagged cell enciphers value "&" row text and column tag, and
    // reads back only with the same tag.

    // The readers fail a cell whose deciphered text is longer than this.
    static constexpr std::size_t kMaxCellText = 1023;

    static std::string DES_Encryption(const std::string& key, const std::string& value);
    static std::string DES_EncryptionRowsColumns(const std::string& key, const std::string& value,
                                                 const std::string& row, const std::string& tag);
    // 0 and the whole deciphered text in out; 1 when the check character does not match (out
    // untouched).
    static int DES_Decrypt(const std::string& key, const std::string& cell, std::string& out);
    // 0 and the value part (up to the first "&") in out; 1 when the check does not match.
    static int DES_DecryptRowsColumns(const std::string& key, const std::string& cell,
                                      std::string& out);
    // 0 and the value part in out; -1 when the check does not match or the row text followed by
    // the tag does not occur in the deciphered text.
    static int DES_DecryptRowsColumns(const std::string& key, const std::string& cell,
                                      std::string& out, const std::string& row,
                                      const std::string& tag);

    // The row cell is empty or the row's plain-form cell. An empty cell reads 0 or the empty
    // text; a cell that fails its check reads -1 or the empty text.
    static int getIntColumn(const std::string& cell, const std::string& rowCell,
                            const std::string& tag);
    static std::string getStringColumn(const std::string& cell, const std::string& rowCell,
                                       const std::string& tag);
    // Positions of every "1" in what getStringColumn gives.
    static std::vector<int> getVectorIntColumn(const std::string& cell, const std::string& rowCell,
                                               const std::string& tag);
    static std::string getStringID(const std::string& cell);
    static int getIntID(const std::string& cell);

    // ---- Statement runners (db_statements.cpp) ----------------------------------------------
    //
    // Each runs one statement on pDB, keeps the code in result and returns it. They do not open
    // the database; callers hold the store lock from opening to reading the result.

    static int execInsert(const std::string& table, DBInfo& info);
    static int execUpdate(const std::string& table, DBInfo& info);
    // Appends every row to rows (rows already there stay).
    static int execSelect(const std::string& sql, DBRows& rows);
    static int execSql(const std::string& sql);

    // ---- Database file, connection and lock (db_connection.cpp) ------------------------------

    static sqlite3* pDB;
    // How long a statement waits for a lock that another process holds on the save file (a
    // backup, a second copy of the game) before it fails as busy.
    static constexpr int kBusyTimeoutMs = 3000;
    // True from a statement that failed as busy until one that got through: a spell in which
    // another process holds the save file. Only the spell's first statement waits out the lock;
    // the others fail at once, so that a long lock costs one wait, not one per statement.
    static bool busySpell;
    // Starts or ends the busy spell after a statement's code. The caller holds the store lock.
    static void noteBusy(int code);
    // SQLite's code of the last open or statement.
    static int result;
    // SQLite's error text of the last failed statement.
    static std::string errMsg;

    // -1 when a connection exists (nothing changes); otherwise SQLite's open code. The new
    // connection waits out a lock for up to kBusyTimeoutMs.
    static int openDB(const std::string& path);
    // Closes and forgets the connection; 0.
    static int closeDB();
    // Sets DBPATH when it is empty and opens the connection when there is none. A failed open
    // keeps SQLite's failed connection, so it is not retried and every statement fails.
    static void openOnFirstUse();

    // The store-wide lock: recursive, held by every operation from opening and building a
    // statement until its result has been read. Take it before any other lock.
    [[nodiscard]] static std::unique_lock<std::recursive_mutex> lockStore();

    // ---- Player record, table "userInfo" (db_user_info.cpp) ----------------------------------

    static int insertUserInfoToDB(int bloodVolume, int lifeValue, int goldValue, int dollarValue,
                                  int currentLevel, const std::string& currentPlan);
    // 0 and the first row's cells copied into the bean; 1 when there is no row or the read
    // failed (bean untouched). A failed read (busy, I/O error, a damaged page) also marks the
    // bean as not read, so that it is read again before its next write.
    static int getUserInfoFromDB(UserInfoBean* bean);
    static int updataDBbloodVolume(int n);
    static int updataDBlifeValue(int n);
    static int updataDBgoldValue(int n);
    static int updataDBdollarValue(int n);
    static int updataDBcurrentLevel(int n);
    static int updataDBcurrentPlan(const std::string& planId);

    // ---- Plane records, table "airplaneInfo" (db_airplane_info.cpp) --------------------------

    static int insertAirplaneInfoToDB(const std::string& planeID, int isUserable, int orderID,
                                      int speed, int defense, int bulletAttack,
                                      int SpecialWeaponAttack);
    static int UnlockIsUserable(const std::string& planeID);
    static int UpdateAirplaneInfospeed(const std::string& planeID, int level);
    static int UpdateAirplaneInfodefense(const std::string& planeID, int level);
    static int UpdateAirplaneInfobulletAttack(const std::string& planeID, int level);
    static int UpdateAirplaneInfoSpecialWeaponAttack(const std::string& planeID, int level);
    // Refills the list with new beans in orderID order; empty when the select yields no row.
    static void getAllPlaneInfo(PlaneList* list);
    // 0 and the row copied into the bean; 1 when no row matches (bean untouched).
    static int getPlaneInfoByID(const std::string& planeID, AirplaneInfoBean* bean);

    // Further records of the save file are declared in sections of their own below.

    // ---- Install record, table "projectInfo" (db_project_info.cpp) ---------------------------

    // 0 and the five plain texts of the first row in the bean; 1 when there is no row (bean
    // untouched). A field whose cell fails its check reads as the empty text.
    static int getProjectInfoFromDB(ProjectInfoBean* bean);
    static int updateIsSendToDB(const std::string& text);
    static int updateChargingIDToDB(const std::string& text);

    // ---- Start-up and first-run rows (db_init.cpp) -------------------------------------------

    // Opens the save file and creates and seeds each missing table, each table in one
    // transaction. Returns the code of the last open or statement.
    static int initDB();
    // Insert the USERNUM player rows or the PLANENUM plane rows; the first failure stops.
    static int initUserInfoFromStruct(const UserStruct* rows);
    static int initPlaneInfoFromStruct(const PlaneStruct* rows);
    // -1 without an install record; 0 when the Java part's database version sorts after the
    // stored one (the file is older than the app); else 1.
    static int isUploadDB();
    static int addColumnInTable(const std::string& table, const std::string& column);

    // ---- Daily statistics, table "everyDayInfo" (db_every_day.cpp) ---------------------------

    // Seconds since 1970. The two time operations read this clock: tests set their own, null
    // puts the system clock back.
    using WallClock = std::int64_t (*)();
    static void setWallClock(WallClock clock);
    // Today's local date, "%d-%02d-%02d".
    static std::string getCurrentSystemTimeString();
    // The current time in whole seconds since 1970, as a signed 32-bit number.
    static int getCurrentSystemTimeLong();

    static int initEveryDayGameData();
    // Makes sure today's row exists: 0 when it existed or was inserted, 1 when the insert failed.
    static int initEveryDayStaticstic();
    static int InsertEveryDayStaticstic(const std::string& date, int deepestPageNum,
                                        int maxCheckpoint, const std::string& openPageNum,
                                        int gameTime, int SimIsValid);
    static int updateEveryDayStaticstic(const std::string& date, int deepestPageNum,
                                        int maxCheckpoint, int openPageNum);
    // Raise the day's deepest screen to n; a lower n, or a day without a row, writes nothing.
    static int updateDeepestPageNum(int n);
    static int updateDeepestPageNum(const std::string& date, int n);
    static int updateMaxCheckpoint(int n);
    static int updateMaxCheckpoint(const std::string& date, int n);
    static int updateGameData(const std::string& date, int seconds);
    // Today's gameTime becomes the seconds since initEveryDayGameData; nothing before that.
    static int updateEveryDayGameData();
    static int delEveryDayStaticstic(const std::string& date);
    // 0 and the row's cells in the bean; 1 when there is no such row (bean untouched).
    static int getEveryDayStatisticByGameDate(const std::string& date, EveryDayStatisticBean* bean);
    static int getOneEveryDayStatistic(EveryDayStatisticBean* bean);
    // One new bean per row, in query order.
    static std::vector<std::unique_ptr<EveryDayStatisticBean>> getAllEveryDayStatistic();
    static int getEveryDayStatisticSize();
};
