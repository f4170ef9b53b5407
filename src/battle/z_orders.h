#pragma once

// The z-orders of the battle layer's children, bottom to top: the one place the battle and the
// bosses take them from. Enemy bullets go in at one of the three enemy-bullet z-orders only: the
// layer's routing batches the first two together and the third above the bosses.
namespace z_order {

constexpr int kMapZOrder = 1;  // the background pieces and the airport
constexpr int kGroundUnitZOrder = 11;
constexpr int kSuperBombZOrder = 20;
constexpr int kLandingPlayerZOrder = 20;  // below the low clouds
constexpr int kLowCloudZOrder = 21;
constexpr int kShadowZOrder = 21;  // the air enemies' shadows, among the low clouds
constexpr int kEnemyBulletZOrder = 30;
constexpr int kEnemyBulletMiddleZOrder = 31;  // level with the air enemies
constexpr int kAirEnemyZOrder = 31;           // enemy planes, a boss's escorts and flying pieces
constexpr int kBossZOrder = 34;               // the bosses and the drones
constexpr int kEnemyBulletHighZOrder = 35;    // above the bosses
constexpr int kPlayerBulletZOrder = 40;
constexpr int kPlayerZOrder = 42;
constexpr int kItemZOrder = 42;  // the pick-ups, level with the plane
constexpr int kHighCloudZOrder = 51;
constexpr int kScorePopUpZOrder = 58;
constexpr int kHudZOrder = 60;  // the pause pop-up's background and the top bar
constexpr int kMenuZOrder = 62;
constexpr int kResultZOrder = 1000;
constexpr int kPrestartZOrder = 2000;
constexpr int kRebornZOrder = 2000;
constexpr int kBuyHpZOrder = 4096;

}  // namespace z_order
