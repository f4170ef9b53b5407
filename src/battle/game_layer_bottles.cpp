// HP bottles: the button that drinks one, and the exchange pop-up that buys five for dollars
// when none is left.

#include "battle/battle_layout.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "engine/platform/log.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"

using namespace battle_layout;

namespace {

constexpr int kBottleHealth = 20;
constexpr int kBottlePrice = 3000;  // dollars for five bottles
constexpr int kBottlesPerPurchase = 5;
constexpr unsigned char kShadeOpacity = 150;
const engine::Size kPanelSize{300, 220};

}  // namespace

void CGameLayer::hpMenuback(engine::Node*) {
    ENGINE_LOGI("battle", "hpMenuCallback");
    if (!gameStarted) {
        return;
    }
    if (bottleCount > 0) {
        --bottleCount;
        showBottleCount();
        if (player) {
            player->addHealthPoint(kBottleHealth);
        }
        return;
    }
    engine::Director::shared().pause();
    // The pause button would resume the battle under the open offer: it waits, with the other
    // battle buttons, until the offer is closed (the back key closes it, onBackKey).
    setBattleButtons(false);
    buyHpLayer->setVisible(true);
}

bool CGameLayer::isBuyHpOpen() const {
    return buyHpLayer && buyHpLayer->parent() == this && buyHpLayer->isVisible();
}

void CGameLayer::hpAdd(engine::Node* sender) {
    if (sender && sender->tag() == kBuyConfirmTag) {
        UserInfoBean* record = CGlobalData::shareUserInfo();
        const int dollars = record->getdollarValue();
        if (dollars < kBottlePrice) {
            return;  // the offer stays open
        }
        record->updatedollarValue(dollars - kBottlePrice);
        bottleCount += kBottlesPerPurchase;
        showBottleCount();
        // Paid bottles are stored at once, not only at the next pause or at the results.
        storeBottleCount();
    }
    buyHpLayer->setVisible(false);
    setBattleButtons(true);
    engine::Director::shared().resume();
}

// Builds the pop-up hidden, for hpMenuback() to show. winSize must be set before this runs, since
// the shade's size and the panel's place come from it.
void CGameLayer::addBuyHp() {
    engine::ColourLayer* shade = engine::ColourLayer::create({0, 0, 0, kShadeOpacity});
    shade->setAnchor({0, 0});
    shade->setContentSize(winSize);
    shade->setPosition(0, 0);

    engine::Sprite* panel = engine::Sprite::create();
    panel->setContentSize(kPanelSize);
    panel->setPosition(winSize.width / 2, winSize.height / 2);
    shade->addChild(panel);

    engine::Sprite* background = engine::Sprite::createWithFrameName("PopBg.png");
    background->setScale(10.0f / 7.0f, 100.0f / 79.0f);
    background->setPosition(kPanelSize.width / 2, kPanelSize.height / 2);
    panel->addChild(background);

    engine::Sprite* title = engine::Sprite::createWithFile("UI/buyhp_bg.png");
    title->setScale(0.6f);
    // A title 100 high gets y = 220 - 50 + 20 = 190.
    title->setPosition(kPanelSize.width / 2,
                       kPanelSize.height - title->contentSize().height / 2 + 20);
    panel->addChild(title);

    const engine::MenuHandler handler = engine::menuHandler(this, &CGameLayer::hpAdd);
    engine::MenuItem* confirm =
        engine::ImageMenuItem::create("UI/btn_confirm_normal.png", "UI/btn_confirm_pressed.png",
                                      "UI/btn_confirm_pressed.png", handler);
    confirm->setTag(kBuyConfirmTag);
    engine::Menu* confirmMenu = engine::Menu::create({confirm});
    confirmMenu->alignItemsHorizontally();
    confirmMenu->setPosition(kPanelSize.width / 2, 45);
    panel->addChild(confirmMenu);

    engine::MenuItem* close = engine::ImageMenuItem::create(
        "UI/close_normal.png", "UI/close_pressed.png", "UI/close_pressed.png", handler);
    close->setTag(kBuyCloseTag);
    engine::Menu* closeMenu = engine::Menu::create({close});
    const engine::Size closeSize = close->contentSize();
    // One button size in from the top right corner: a 40 by 40 button puts the menu at (260, 180).
    closeMenu->setPosition(kPanelSize.width - closeSize.width,
                           kPanelSize.height - closeSize.height);
    panel->addChild(closeMenu);

    addChild(shade, kBuyHpZOrder, combat_tag::kBuyHpLayer);
    shade->setVisible(false);
    // The pointer is static and owns nothing. The destructor clears it only when the pop-up's
    // parent is the dying layer, so a newer battle's pop-up stays reachable.
    buyHpLayer = shade;
}
