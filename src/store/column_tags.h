#pragma once

// The three-letter tag that each tagged column enciphers into its cells, so that a cell copied
// into another column no longer reads. These values are part of the save-file format: changing
// one makes that column of every existing save file unreadable. They are all different, and no
// tag occurs inside another.
namespace column_tag {

// Table "userInfo".
inline constexpr char kBloodVolume[] = "Hbq";
inline constexpr char kLifeValue[] = "Lvf";
inline constexpr char kGoldValue[] = "Gdk";
inline constexpr char kDollarValue[] = "Dlw";
inline constexpr char kCurrentLevel[] = "Clz";
inline constexpr char kCurrentPlan[] = "Cpx";

// Table "airplaneInfo".
inline constexpr char kIsUserable[] = "Usj";
inline constexpr char kSpeed[] = "Spy";
inline constexpr char kDefense[] = "Dfm";
inline constexpr char kBulletAttack[] = "Bav";
inline constexpr char kSpecialWeaponAttack[] = "Swn";

// Table "everyDayInfo".
inline constexpr char kDeepestPageNum[] = "Dpg";
inline constexpr char kMaxCheckpoint[] = "Mcb";
inline constexpr char kOpenPageNum[] = "Opt";
inline constexpr char kGameTime[] = "Gth";
inline constexpr char kSimIsValid[] = "Sir";

}  // namespace column_tag
