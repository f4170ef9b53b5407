/*
 * Sells boosts before a battle and hands the choice over when the battle starts. init builds the
 * panel, the boost items and the start button, all of which report to onMenuClick, and their tags
 * decide what a tap does. A boost tap moves dollars at once and then flips the item's user value,
 * which is the one record of the choice. start copies those values into CGlobalData, tells the
 * battle layer and removes the pop-up.
 */
#include "frontend/prestart_layer.h"

#include "battle/game_layer.h"
#include "engine/platform/log.h"
#include "engine/scene/director.h"
#include "engine/scene/keep_alive.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "frontend/popup_panel.h"
#include "sound/music.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"

// Entries follow the order of the Boost values: price[kInvincibleBoost] is the 4000. Reordering
// one means reordering the other.
const int price[4] = {3000, 3000, 3000, 4000};

namespace {

constexpr const char* kLogTag = "PrestartLayer";

// These values are both the item tags and the indexes into price, so they must run from 0 to
// kBoostCount - 1 without gaps and stay clear of kStartTag.
enum Boost { kBombBoost = 0, kBloodBoost = 1, kWingmanBoost = 2, kInvincibleBoost = 3 };
constexpr int kBoostCount = 4;

constexpr int kLastMissionId = 15;  // the endless level after it offers no invincibility
constexpr float kPanelWidth = 450.0f;
constexpr float kMissionPanelHeight = 450.0f;
constexpr float kEndlessPanelHeight = 350.0f;
constexpr float kBoostMenuRaise = 30.0f;
constexpr float kStartButtonY = 50.0f;

bool isChosen(const engine::MenuItem* item) {
    return item->userValue() == 1;
}

// Level 15 still offers it, level 16 does not. init and start both ask, and the answers must
// agree, because invincibleItem is null when init was told no.
bool offersInvincibility() {
    return CGlobalData::getSingleton()->getCurLevelData().levelId <= kLastMissionId;
}

}  // namespace

PrestartLayer* PrestartLayer::create() {
    return engine::createAutoReleased<PrestartLayer>();
}

bool PrestartLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const bool withInvincibility = offersInvincibility();
    const engine::Size box{kPanelWidth,
                           withInvincibility ? kMissionPanelHeight : kEndlessPanelHeight};
    engine::Sprite* panel = createPopupPanel(box);
    addChild(panel);

    const char* bomb = "UI/prestart/btn_bomb_normal.png";
    const char* blood = "UI/prestart/btn_blood_normal.png";
    const char* wingman = "UI/prestart/btn_wingman_normal.png";
    const char* invincible = "UI/prestart/btn_invincible_normal.png";
    bombItem = createMenuItem(kBombBoost, bomb, bomb, bomb);
    bloodItem = createMenuItem(kBloodBoost, blood, blood, blood);
    wingmanItem = createMenuItem(kWingmanBoost, wingman, wingman, wingman);
    // The endless level offers no invincibility, so its item is not made there.
    invincibleItem = withInvincibility
                         ? createMenuItem(kInvincibleBoost, invincible, invincible, invincible)
                         : nullptr;

    engine::Menu* boosts =
        withInvincibility ? engine::Menu::create({bombItem, invincibleItem, bloodItem, wingmanItem})
                          : engine::Menu::create({bombItem, bloodItem, wingmanItem});
    boosts->alignItemsVertically();
    // Raising the column above the middle leaves room for the start button at y 50: its centre is
    // at 225 + 30 = 255 on the mission panel and 175 + 30 = 205 on the endless one.
    boosts->setPosition(box.width / 2, box.height / 2 + kBoostMenuRaise);
    panel->addChild(boosts);

    const char* play = "UI/prestart/btn_star_play.png";
    engine::MenuItem* startItem = engine::ImageMenuItem::create(
        play, play, play, engine::menuHandler(this, &PrestartLayer::onMenuClick));
    startItem->setTag(kStartTag);
    engine::Menu* startMenu = engine::Menu::create({startItem});
    startMenu->setPosition(box.width / 2, kStartButtonY);
    panel->addChild(startMenu);
    return true;
}

engine::MenuItem* PrestartLayer::createMenuItem(int index, const char* a, const char* b,
                                                const char* c) {
    (void)c;
    engine::MenuItem* item = engine::ImageMenuItem::create(
        a, b, b, engine::menuHandler(this, &PrestartLayer::onMenuClick));
    engine::Sprite* mark = engine::Sprite::createWithFile("UI/prestart/btn_set.png");
    const engine::Size itemSize = item->contentSize();
    const engine::Size markSize = mark->contentSize();
    // Puts the mark into the item's lower right corner, placed by its centre. On an item 200 wide,
    // a 30 x 30 mark goes to (185, 15).
    mark->setPosition(itemSize.width - markSize.width / 2, markSize.height / 2);
    mark->setVisible(false);
    item->addChild(mark, 0, kCheckMarkTag);
    item->setTag(index);
    item->setUserValue(0);
    return item;
}

void PrestartLayer::onMenuClick(engine::Node* sender) {
    Music::playClickEffect();
    const int tag = sender->tag();
    // The range check keeps the tag usable as an index into price, and it also justifies the cast:
    // senders with these tags are the items made by createMenuItem.
    if (tag >= 0 && tag < kBoostCount) {
        toggleBoost(static_cast<engine::MenuItem*>(sender), tag);
    } else if (tag == kStartTag) {
        start();
    }
}

// The chosen state follows the balance: a debit or refund the save store refused changes
// neither, so no boost is had for free and no refund is lost.
void PrestartLayer::toggleBoost(engine::MenuItem* item, int index) {
    UserInfoBean* user = CGlobalData::shareUserInfo();
    const int dollars = user->getdollarValue();
    const bool chosen = isChosen(item);
    // Only choosing needs enough money; a refund goes ahead at any balance. A balance equal to the
    // price is enough and leaves 0.
    if (!chosen && dollars < price[index]) {
        return;
    }
    // With 5000 dollars, choosing the bomb boost writes 2000, and tapping it again writes 5000.
    const int balance = chosen ? dollars + price[index] : dollars - price[index];
    if (user->updatedollarValue(balance) != 0) {
        ENGINE_LOGE(kLogTag, "the save file refused the dollar balance %d; boost %d stays %s",
                    balance, index, chosen ? "chosen" : "not chosen");
        return;
    }
    // Reached only once the new balance is stored. The user value and the check mark are both set
    // from the state read before the tap, so they change together.
    item->setUserValue(chosen ? 0 : 1);
    item->childByTag(kCheckMarkTag)->setVisible(!chosen);
}

void PrestartLayer::start() {
    engine::KeepAlive hold(this);  // removed below, while its menu's tap is still running
    engine::Director::shared().resume();

    CGlobalData* data = CGlobalData::getSingleton();
    // The choices are stored before the battle layer is called below, so they are already in place
    // when onPrestartClose runs.
    data->setUseBlood(isChosen(bloodItem));
    data->setUseBombAccelerate(isChosen(bombItem));
    data->setUseWingman(isChosen(wingmanItem));
    // Without this check the null invincibleItem would be read on the endless level.
    if (offersInvincibility()) {
        data->setUseInvincible(isChosen(invincibleItem));
    }

    if (g_GameLayer) {
        g_GameLayer->setGameStarted(true);
        g_GameLayer->onPrestartClose();
    }
    removeFromParent();
}
