#pragma once

#include <string>

#include "engine/input/touch_dispatcher.h"
#include "engine/math/geometry.h"
#include "engine/ui/menu_item.h"

namespace engine {
class BitmapLabel;
class Menu;
class Node;
class ProgressTimer;
class SpriteMenuItem;
}  // namespace engine

// Pieces that several screens of the front end build alike.
namespace screen_parts {

// A picture name from a format with one number ("plane_%d.png", "levelText_%02d.png").
std::string frameName(const char* format, int number);

// A button of three frame pictures: normal, pressed, and the normal one again when disabled.
engine::SpriteMenuItem* frameButton(const std::string& normal, const std::string& pressed,
                                    engine::MenuHandler handler);

// A menu holding `item` alone at `at` (where the item's centre lands), of the item's size.
engine::Menu* menuOf(engine::MenuItem* item, engine::Point at,
                     int touchPriority = engine::TouchDispatcher::kMenuPriority);

// A full-screen tap area added to `page` (z 4096): the page's backdrop, which takes the taps that
// miss the page's own controls and passes them to `handler`.
void addFullScreenBlocker(engine::Node* page, engine::MenuHandler handler, int touchPriority);

// The level bar of an attribute row: "Property_Top.png" filling from the left as its percentage
// grows, added to `rowBackground` with its left middle at the background's lower left corner
// raised by half the bar's height.
engine::ProgressTimer* addLevelBar(engine::Node* rowBackground);

// Takes `amount` from the shared user record's gold (or dollars): 0 when paid, 1 when the
// balance is short or the save file refused the new balance (nothing then changes).
int chargeBalance(bool gold, int amount);

// The tag of the top bar's two holders of the counters.
inline constexpr int kTopBarTag = 112;

// The gold and dollar counters of the top bar.
struct BalanceCounters {
    engine::BitmapLabel* gold = nullptr;
    engine::BitmapLabel* dollars = nullptr;
};

// Adds the two bars ("gold_bgBar.png" at (96, 777), "usd_bgBar.png" at (384, 777), both tagged
// kTopBarTag) to `parent` at z-order `z`, each with its counter showing the shared user record's
// balance.
BalanceCounters addBalanceBars(engine::Node* parent, int z);
// Shows the shared user record's balances again.
void showBalances(const BalanceCounters& counters);

}  // namespace screen_parts
