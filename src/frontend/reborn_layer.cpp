/*
 * Builds the revive pop-up and carries the player's answer back to the battle. Both buttons share
 * one handler, which onMenuSelected splits by tag into decline and revive. The battle is reached
 * through g_GameLayer and hears true only after the gold has been charged and stored. Each way of
 * closing takes the layer off its parent, so those methods first take a KeepAlive hold that lasts
 * until they return.
 */
#include "frontend/reborn_layer.h"

#include <string>

#include "battle/game_layer.h"
#include "engine/platform/log.h"
#include "engine/scene/keep_alive.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "frontend/popup_panel.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"

namespace {

constexpr const char* kLogTag = "RebornLayer";
constexpr engine::Size kPanel{296, 216};
constexpr int kCountFrom = 10;

}  // namespace

RebornLayer* RebornLayer::create() {
    // Handed back whatever its initialisation reports: the battle adds the offer it gets.
    auto* layer = new RebornLayer();
    layer->init();
    return engine::autoReleased(layer);
}

bool RebornLayer::init() {
    if (!initWithColour(kPopupShade)) {
        return false;
    }
    engine::Sprite* panel = createPopupPanel(kPanel);
    addChild(panel);

    engine::Sprite* title = engine::Sprite::createWithFrameName("alive.png");
    title->setPosition(kPanel.width / 2, kPanel.height - 50);
    panel->addChild(title);

    const auto handler = engine::menuHandler(this, &RebornLayer::onMenuSelected);
    addPopupCloseButton(panel, kCloseTag, handler);

    engine::MenuItem* confirm =
        engine::ImageMenuItem::create("UI/btn_confirm_normal.png", "UI/btn_confirm_pressed.png",
                                      "UI/btn_confirm_pressed.png", handler);
    confirm->setTag(kReviveTag);
    engine::Menu* confirmMenu = engine::Menu::create({confirm});
    // Half the button's height plus 25 leaves a gap of 25 under the button whatever its picture's
    // size: a height of 50 puts the centre at 50.
    confirmMenu->setPosition(kPanel.width / 2, confirm->contentSize().height / 2 + 25);
    panel->addChild(confirmMenu);

    countLabel = engine::BitmapLabel::create(std::to_string(kCountFrom), kPopupFont);
    countLabel->setPosition(30, 30);
    countLabel->setScale(1.5f);
    countLabel->setVisible(false);
    panel->addChild(countLabel);

    engine::Sprite* gold = engine::Sprite::createWithFile("UI/pic_gold.png");
    gold->setPosition(kPanel.width / 2 - 15, kPanel.height / 2);
    gold->setScale(1.5f);
    engine::BitmapLabel* amount =
        engine::BitmapLabel::create(std::to_string(kRevivePrice), kPopupFont);
    const engine::Size icon = gold->contentSize();
    // The amount is a child of the coin, so this position is in the coin's own coordinates and the
    // coin's 1.5 scale enlarges the label too.
    amount->setPosition(icon.width + 15, icon.height / 2 + 4);
    gold->addChild(amount);
    panel->addChild(gold);

    countNum = kCountFrom;
    return true;
}

void RebornLayer::onMenuSelected(engine::Node* sender) {
    switch (sender->tag()) {
        case kCloseTag:
            decline();
            break;
        case kReviveTag:
            revive();
            break;
        default:
            break;
    }
}

void RebornLayer::decline() {
    ENGINE_LOGI(kLogTag, "close");
    engine::KeepAlive hold(this);  // removed while its close button's tap is still running
    removeFromParent(true);
    if (g_GameLayer) {
        g_GameLayer->reBornHandle(false);
    }
}

// A revive the save store did not pay for is no revive: the offer stays open.
void RebornLayer::revive() {
    UserInfoBean* user = CGlobalData::shareUserInfo();
    const int gold = user->getgoldValue();
    // A balance of exactly 100 is enough and leaves 0; with 99 the tap does nothing and the offer
    // stays.
    if (gold < kRevivePrice) {
        return;
    }
    if (user->updategoldValue(gold - kRevivePrice) != 0) {
        ENGINE_LOGE(kLogTag, "the save file refused the gold balance %d; no revive",
                    gold - kRevivePrice);
        return;
    }
    engine::KeepAlive hold(this);  // the battle may drop its pop-ups while it revives
    if (g_GameLayer) {
        g_GameLayer->reBornHandle(true);
    }
    removeFromParent(true);
}

void RebornLayer::countDown(float dt) {
    (void)dt;
    --countNum;
    // The count is lowered before the test, so from 10 the first ten calls set the texts 9 down to
    // 0 and the eleventh reaches -1 and declines.
    if (countNum < 0) {
        engine::KeepAlive hold(this);
        if (g_GameLayer) {
            g_GameLayer->reBornHandle(false);
        }
        removeFromParent(true);
        return;
    }
    countLabel->setString(std::to_string(countNum));
}
