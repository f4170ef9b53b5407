// The unlock step that the upgrade-or-unlock, endless and mission buttons share, and the unlock
// pop-up that no control opens.
#include <cstdio>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/layer.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/main_view.h"
#include "frontend/plane_showcase_tables.h"
#include "frontend/screen_parts.h"
#include "sound/global.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/db_util.h"
#include "store/user_info_bean.h"

namespace {

// Charges the player for a locked plane, marks it unlocked in the save file and refreshes the
// menu, restoring the old balance if the unlock fails. unlockShownPlane does this in one step for
// the menu's buttons, while buyPOPClick does it for the pop-up, in the currency the table names.
// Both read the balance before charging, since giveBack needs it, and both finish with
// unlockInSaveFile. In the calls used here, a result of 0 means success.
constexpr const char* kLogTag = "MainView";
// These kinds are the argument of selectUserInfoAndReduceByTagNum and are a different numbering
// from the table's currency, where gold is 1; buyPOPClick translates between them.
constexpr int kGoldKind = 2;
constexpr int kDollarKind = 3;
constexpr int kGoldCurrency = 1;
constexpr int kBuyBackTag = 0;
constexpr int kBuyConfirmTag = 1;
constexpr unsigned char kBuyPageOpacity = 150;

// The unlock failed after the price was charged: the player gets the balance back.
void giveBack(bool gold, int balance, int planeNumber) {
    // Writes the old balance back whole instead of adding the price, so the caller must pass the
    // amount read before the charge. With 500 gold and a price of 300, the stored 200 becomes 500
    // again.
    UserInfoBean* user = CGlobalData::shareUserInfo();
    const int refused = gold ? user->updategoldValue(balance) : user->updatedollarValue(balance);
    if (refused == 0) {
        ENGINE_LOGW(kLogTag, "the save file refused to unlock plane %d; its price was given back",
                    planeNumber);
    } else {
        ENGINE_LOGE(kLogTag, "the save file refused to unlock plane %d and to give back its price",
                    planeNumber);
    }
}

bool isGold(const UNLOCK_CHARGE& charge) {
    return charge.currency == kGoldCurrency;
}

}  // namespace

// Writes the unlock, reads the plane back into the same bean and then checks its flag, stopping at
// the first failure. Success therefore means that the save file itself reports the plane as
// unlocked and that the menu's bean agrees.
bool MainView::unlockInSaveFile(AirplaneInfoBean* plane) {
    const std::string id = plane->getPlaneID();
    return DBUtil::UnlockIsUserable(id) == 0 && DBUtil::getPlaneInfoByID(id, plane) == 0 &&
           plane->getIsUserable() == 1;
}

// Returns true when the shown plane is unlocked at the end, whether it was before or has just been
// bought; the endless and mission buttons go on only then.
bool MainView::unlockShownPlane() {
    AirplaneInfoBean* plane = shownPlane();
    if (plane == nullptr) {
        return false;
    }
    if (isShownPlaneUnlocked()) {
        return true;  // bought already: a second tap must not charge again
    }
    const int p = curSelectAircraftIndex;
    UserInfoBean* user = CGlobalData::shareUserInfo();
    const int gold = user->getgoldValue();
    const int price = unlockChargs[p - 1].price;  // always in gold, whatever the icon says
    // A balance equal to the price is enough and leaves 0.
    if (gold < price) {
        return false;
    }
    // The charge comes before the unlock, so a refused charge ends here with the plane still
    // locked and nothing to give back.
    if (user->updategoldValue(gold - price) != 0) {
        return false;
    }
    if (!unlockInSaveFile(plane)) {
        giveBack(true, gold, p);
        return false;
    }
    // The endless and mission buttons unlock too: whatever comes next, the menu must not go on
    // offering the plane for sale.
    updateTop();
    // The bean was reread during the unlock, so this turns the button to upgrade and the next call
    // hides the price.
    updateUpAndBuyBtn(p);
    updatePlaneNameAndChargNum();
    return true;
}

// Returns 0 after a successful charge and 1 otherwise. An unknown kind is rejected before
// chargeBalance is reached, so it cannot be charged as dollars.
int MainView::selectUserInfoAndReduceByTagNum(int kind, int amount) {
    if ((kind != kGoldKind && kind != kDollarKind) ||
        screen_parts::chargeBalance(kind == kGoldKind, amount) != 0) {
        return 1;
    }
    updateTop();
    return 0;
}

void MainView::addBuyPOP() {
    const float w = mScreenSize.width;
    const float h = mScreenSize.height;
    buyPage = addPage(kBuyPageOpacity);
    screen_parts::addFullScreenBlocker(buyPage, engine::menuHandler(this, &MainView::clickEvent),
                                       engine::TouchDispatcher::kMenuPriority);
    engine::Sprite* panel = engine::Sprite::createWithFrameName("buyPOP_bg.png");
    panel->setPosition(w / 2, h / 2);
    buyPage->addChild(panel);
    buyInfoLabel = engine::TtfLabel::create("", "Arial", 22);
    buyInfoLabel->setPosition(w / 2, 455);
    buyPage->addChild(buyInfoLabel);
    // Fills the label, which was created empty; the label member must be set by now or the call
    // returns without doing anything.
    updateBuyInfo();

    const struct {
        const char* normal;
        const char* pressed;
        int tag;
        engine::Point at;
    } buttons[] = {
        {"buyPOP_backBtn_Normal.png", "buyPOP_backBtn_Pressed.png", kBuyBackTag, {375, 495}},
        {"buyPOP_confirmBtn_Normal.png",
         "buyPOP_confirmBtn_Pressed.png",
         kBuyConfirmTag,
         {w / 2, 346}},
    };
    for (const auto& button : buttons) {
        engine::SpriteMenuItem* item = screen_parts::frameButton(
            button.normal, button.pressed, engine::menuHandler(this, &MainView::buyPOPClick));
        item->setTag(button.tag);
        buyPage->addChild(screen_parts::menuOf(item, button.at));
    }
}

void MainView::updateBuyInfo() {
    if (buyInfoLabel == nullptr) {
        return;  // the pop-up was never built
    }
    const UNLOCK_CHARGE& charge = unlockChargs[curSelectAircraftIndex - 1];
    char line[32];
    // The longest text, gold: with an 11-character number, takes 17 bytes with its terminator, so
    // 32 are enough.
    std::snprintf(line, sizeof line, "%s:%d", isGold(charge) ? "gold" : "usd", charge.price);
    buyInfoLabel->setString(line);
}

void MainView::buyPOPClick(engine::Node* sender) {
    AirplaneInfoBean* plane = shownPlane();
    if (sender->tag() != kBuyConfirmTag || plane == nullptr || isShownPlaneUnlocked()) {
        return;
    }
    const int p = curSelectAircraftIndex;
    const UNLOCK_CHARGE& charge = unlockChargs[p - 1];
    const bool gold = isGold(charge);
    const UserInfoBean* user = CGlobalData::shareUserInfo();
    // Read before the charge below, because giveBack restores exactly this amount.
    const int balance = gold ? user->getgoldValue() : user->getdollarValue();
    if (selectUserInfoAndReduceByTagNum(gold ? kGoldKind : kDollarKind, charge.price) != 0) {
        return;
    }
    if (!unlockInSaveFile(plane)) {
        giveBack(gold, balance, p);
        // The successful charge has already refreshed the top with the reduced balance, so it must
        // be refreshed again after the refund.
        updateTop();
        return;
    }
    updateTop();
    updateUpAndBuyBtn(p);
}
