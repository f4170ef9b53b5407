#pragma once

#include "battle/z_orders.h"

// The battle layer's z-orders, local tags and shared picture names.
namespace battle_layout {

// The z-orders, which the layer's files name without a prefix.
using namespace z_order;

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
