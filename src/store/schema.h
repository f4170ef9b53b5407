/*
 * Fixes the names and the CREATE TABLE texts of the save file. Every column is TEXT, so numbers
 * are stored as text too.
 */
#pragma once

// The save file's name and its four tables, exactly as every existing save file has them.
namespace schema {

inline constexpr char kFileName[] = "vorLenk_test.db";

inline constexpr char kProjectInfoTable[] = "projectInfo";
inline constexpr char kEveryDayInfoTable[] = "everyDayInfo";
inline constexpr char kUserInfoTable[] = "userInfo";
inline constexpr char kAirplaneInfoTable[] = "airplaneInfo";

// A default applies only when an insert leaves its column out; transformationProjectInfo supplies
// all six values.
inline constexpr char kCreateProjectInfo[] =
    "CREATE TABLE projectInfo(businessID TEXT NOT NULL DEFAULT ZUQ,packageID TEXT,projectID TEXT "
    "NOT NULL DEFAULT 016,chargingID TEXT,DBVersion TEXT,isSend TEXT)";
// The primary key allows one row per gameDate text, so a plain insert of a date already present
// fails instead of adding a second row.
inline constexpr char kCreateEveryDayInfo[] =
    "CREATE TABLE everyDayInfo(gameDate TEXT PRIMARY KEY,deepestPageNum TEXT,maxCheckpoint "
    "TEXT,openPageNum TEXT,gameTime TEXT,SimIsValid TEXT)";
inline constexpr char kCreateUserInfo[] =
    "CREATE TABLE userInfo(bloodVolume TEXT,lifeValue TEXT,goldValue TEXT,dollarValue "
    "TEXT,currentLevel TEXT,currentPlan TEXT)";
inline constexpr char kCreateAirplaneInfo[] =
    "CREATE TABLE airplaneInfo(planeID TEXT PRIMARY KEY,isUserable TEXT,orderID TEXT,speed "
    "TEXT,defense TEXT,bulletAttack TEXT,SpecialWeaponAttack TEXT)";

}  // namespace schema
