// The back key's exit confirmation and the recommendation wall's button.
#include "engine/jni/jni_helper.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/main_view.h"
#include "frontend/screen_parts.h"
#include "sound/global.h"
#include "sound/music.h"
#include "store/db_util.h"
#include "upload/connect.h"

namespace {

// Keeps a hidden yes/no box above the menu, shows it on the back key, and on the answer either
// ends the director or hides the box again. The box is built once by addExitDialog and reused, so
// that method must run before onBackKey or either answer handler, which use exitDialog unchecked.
// onBackKey also reads setPage, so the settings page must exist by then too. The remaining methods
// place a picture button whose tap calls a static Java method through JNI.
constexpr int kPopupZ = 4096;
constexpr int kConfirmationPriority = -8192;
constexpr engine::Size kExitBox{278, 158};
constexpr float kPopBgWidth = 210;

}  // namespace

void MainView::addExitDialog() {
    const float w = mScreenSize.width;
    const float h = mScreenSize.height;
    exitDialog = engine::ImageMenuItem::create();
    exitDialog->setContentSize(kExitBox);
    exitDialog->setPosition(w / 2, h / 2);
    exitDialog->setVisible(false);
    addChild(exitDialog, kPopupZ);

    engine::Sprite* panel = engine::Sprite::createWithFrameName("PopBg.png");
    // Stretches the panel sideways by 278 / 210, about 1.32, and leaves its height alone; a change
    // of the box's height therefore does not resize the picture.
    panel->setScale(kExitBox.width / kPopBgWidth, 1.0f);
    panel->setPosition(kExitBox.width / 2, kExitBox.height / 2);
    exitDialog->addChild(panel);
    engine::Sprite* question = engine::Sprite::createWithFrameName("exit.png");
    question->setPosition(kExitBox.width / 2, kExitBox.height - 50);
    exitDialog->addChild(question);

    const std::string yes = std::string(m_sPrefix) + "Yes.png";
    yesItem =
        screen_parts::frameButton(yes, yes, engine::menuHandler(this, &MainView::toEnterCallback));
    // Both answers sit a quarter of the way up the box: Yes at (69.5, 39.5), No at (208.5, 39.5).
    exitDialog->addChild(screen_parts::menuOf(
        yesItem, {0.25f * kExitBox.width, 0.25f * kExitBox.height}, kConfirmationPriority));
    const std::string no = std::string(m_sPrefix) + "No.png";
    noItem =
        screen_parts::frameButton(no, no, engine::menuHandler(this, &MainView::toCancelCallback));
    exitDialog->addChild(screen_parts::menuOf(
        noItem, {0.75f * kExitBox.width, 0.25f * kExitBox.height}, kConfirmationPriority));
}

void MainView::onBackKey() {
    if (setPage->isVisible()) {
        return;  // the settings page (and the help page over it) leave by their confirm buttons
    }
    // Pressing back again while the box is open shows it again and repeats the two calls below,
    // which run before the player has answered.
    exitDialog->setVisible(true);
    Connect::sendDataToService();
    DBUtil::updateEveryDayGameData();
}

void MainView::toEnterCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    engine::Director::shared().end();
}

void MainView::toCancelCallback(engine::Node* sender) {
    (void)sender;
    // The box stays a child of the menu, ready for the next back key.
    exitDialog->setVisible(false);
    Music::playClickEffect();
}

void MainView::addMoreBtn() {
    engine::Sprite* normal = engine::Sprite::createWithFile("UI/moreicon.png");
    normal->setScale(0.8f);
    engine::Sprite* pressed = engine::Sprite::createWithFile("UI/moreiconhi.png");
    pressed->setScale(0.8f);
    engine::SpriteMenuItem* more = engine::SpriteMenuItem::create(
        normal, pressed, engine::menuHandler(this, &MainView::recommendBtnHandle));
    more->setTag(2);
    engine::Menu* menu = engine::Menu::create({more});
    menu->alignItemsVertically(20);
    // Fixed coordinates, unlike the exit box, which is centred from mScreenSize.
    menu->setPosition(450, 620);
    addChild(menu, 0);
}

void MainView::recommendBtnHandle(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    showRecommend();
}

void MainView::showRecommend() {
    // Without the app's Java part (or its wall) the tap only clicks.
    engine::JniHelper::callStaticVoidMethod("com/zuq/recommend/RecommendFactory", "showRecommend");
}
