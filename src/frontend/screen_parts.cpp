/*
 * Builds small pieces of interface for the front end's screens and handles charges to the player's
 * balance. Pictures come from sprite frames looked up by name, so their sheets must be loaded
 * before these builders are called. The balance functions work on the user record shared through
 * CGlobalData: chargeBalance changes it but touches no label, so a screen showing counters calls
 * showBalances afterwards to bring them up to date.
 */
#include "frontend/screen_parts.h"

#include <cstdio>

#include "engine/platform/log.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "sound/global.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"

namespace screen_parts {
namespace {

constexpr int kBlockerZ = 4096;
constexpr int kBlockerTag = 4096;
constexpr const char* kCounterFont = "font/stencil.fnt";

// The counter is a child of the bar, so counterAt is measured from the bar's lower left corner,
// not in the parent's space. Its text stays empty until showBalances fills it.
engine::BitmapLabel* addBar(engine::Node* parent, int z, const char* barFrame, engine::Point at,
                            engine::Point counterAt) {
    engine::Sprite* bar = engine::Sprite::createWithFrameName(barFrame);
    bar->setPosition(at);
    engine::BitmapLabel* counter = engine::BitmapLabel::create("", kCounterFont);
    counter->setAnchor(engine::Point{0.5f, 0.5f});
    counter->setPosition(counterAt);
    bar->addChild(counter);
    parent->addChild(bar, z, kTopBarTag);
    return counter;
}

}  // namespace

// The format must take exactly one int. "levelText_%02d.png" with 7 gives "levelText_07.png"; a
// result longer than 95 characters is cut off there.
std::string frameName(const char* format, int number) {
    char name[96];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// The normal frame is made into two sprites because a node can have only one parent. Disabling the
// button does not change its look.
engine::SpriteMenuItem* frameButton(const std::string& normal, const std::string& pressed,
                                    engine::MenuHandler handler) {
    return engine::SpriteMenuItem::create(
        engine::Sprite::createWithFrameName(normal), engine::Sprite::createWithFrameName(pressed),
        engine::Sprite::createWithFrameName(normal), std::move(handler));
}

engine::Menu* menuOf(engine::MenuItem* item, engine::Point at, int touchPriority) {
    engine::Menu* menu = engine::Menu::create({item});
    menu->setContentSize(item->contentSize());
    menu->setPosition(at);
    menu->setTouchPriority(touchPriority);
    return menu;
}

void addFullScreenBlocker(engine::Node* page, engine::MenuHandler handler, int touchPriority) {
    const engine::Size window{mScreenSize.width, mScreenSize.height};
    // The item has no picture to take a size from, so its tap area is set to the whole window by
    // hand.
    engine::ImageMenuItem* area = engine::ImageMenuItem::create();
    area->setContentSize(window);
    area->setHandler(std::move(handler));
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(area, kBlockerZ, kBlockerTag);
    menu->setContentSize(window);
    menu->setTouchPriority(touchPriority);
    page->addChild(menu, kBlockerZ);
}

engine::ProgressTimer* addLevelBar(engine::Node* rowBackground) {
    engine::ProgressTimer* bar =
        engine::ProgressTimer::create(engine::Sprite::createWithFrameName("Property_Top.png"));
    bar->setType(engine::ProgressTimer::Type::Bar);
    // A midpoint at x 0 with a change rate of (1, 0) pins the left edge and varies the width only:
    // at 40 percent the left 40 percent shows, at full height.
    bar->setMidpoint(engine::Point{0, 0.5f});
    bar->setBarChangeRate(engine::Point{1, 0});
    bar->setAnchor(engine::Point{0, 0.5f});
    bar->setPosition(0, bar->contentSize().height / 2);
    rowBackground->addChild(bar);
    return bar;
}

int chargeBalance(bool gold, int amount) {
    UserInfoBean* user = CGlobalData::shareUserInfo();
    const int balance = gold ? user->getgoldValue() : user->getdollarValue();
    // A balance equal to the amount passes: charging 300 to 300 writes 0, while 250 returns 1
    // before anything is written.
    if (balance < amount) {
        return 1;
    }
    const int refused =
        gold ? user->updategoldValue(balance - amount) : user->updatedollarValue(balance - amount);
    if (refused != 0) {
        ENGINE_LOGW("UserInfo", "the save file refused a charge of %d %s", amount,
                    gold ? "gold" : "dollars");
        return 1;
    }
    return 0;
}

// The returned labels belong to the bars, so the counters can be used only while the bars exist.
BalanceCounters addBalanceBars(engine::Node* parent, int z) {
    BalanceCounters counters;
    counters.gold = addBar(parent, z, "gold_bgBar.png", {96, 777}, {98, 18});
    counters.dollars = addBar(parent, z, "usd_bgBar.png", {384, 777}, {80, 18});
    showBalances(counters);
    return counters;
}

// Both labels must be set; a BalanceCounters that addBalanceBars has not filled holds null
// pointers.
void showBalances(const BalanceCounters& counters) {
    const UserInfoBean* user = CGlobalData::shareUserInfo();
    counters.gold->setString(std::to_string(user->getgoldValue()));
    counters.dollars->setString(std::to_string(user->getdollarValue()));
}

}  // namespace screen_parts
