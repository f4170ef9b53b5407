#pragma once

// The battle layer's z-orders, local tags and shared picture names.
namespace battle_layout {

// Children of the battle layer, bottom to top.
constexpr int kMapZOrder = 1;  // the background pieces and the airport
constexpr int kGroundUnitZOrder = 11;
constexpr int kSuperBombZOrder = 20;
constexpr int kLandingPlayerZOrder = 20;  // below the low clouds
constexpr int kLowCloudZOrder = 21;
constexpr int kEnemyBulletZOrder = 30;
constexpr int kAirEnemyZOrder = 31;
constexpr int kBossZOrder = 34;
constexpr int kEnemyBulletHighZOrder = 35;
constexpr int kPlayerBulletZOrder = 40;
constexpr int kPlayerZOrder = 42;
constexpr int kHighCloudZOrder = 51;
constexpr int kHudZOrder = 60;  // the pause pop-up's background and the top bar
constexpr int kMenuZOrder = 62;
constexpr int kResultZOrder = 1000;
constexpr int kPrestartZOrder = 2000;
constexpr int kRebornZOrder = 2000;
constexpr int kBuyHpZOrder = 4096;

// Tags among the children of one node.
constexpr int kBottleLabelTag = 100;  // on the HP-bottle button
constexpr int kBuyConfirmTag = 1;     // on the exchange pop-up's items
constexpr int kBuyCloseTag = 2;
constexpr int kGaugeFullTag = 2;  // the bomb gauge shows the full picture
constexpr int kGaugeResetTag = 0;

constexpr char kFont[] = "font/stencil.fnt";
constexpr char kBulletTexture[] = "bullet/Bullet.png";
constexpr char kBombPicture[] = "UI/pic_bomb.png";
constexpr char kBombFullPicture[] = "UI/pic_bomb_complete.png";

}  // namespace battle_layout
