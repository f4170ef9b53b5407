// The battle layer's set-up steps: the pause pop-up, the item buttons, the background, the bullet
// batches, the top bar and the pre-start pop-up.

#include <cstdio>
#include <string>

#include "battle/battle_layout.h"
#include "battle/game_layer.h"
#include "battle/number_text.h"
#include "battle/player_sprite.h"
#include "engine/platform/log.h"
#include "engine/scene/director.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_batch.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "frontend/prestart_layer.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"

using namespace battle_layout;

namespace {

// Language-specific picture names take this prefix on every device.
constexpr char kPicturePrefix[] = "CN_";
constexpr int kEndlessLevelId = 16;
constexpr int kBackgroundCount = 5;

// The format also sets the padding: "%07d" shows a score of 1234 as 0001234.
engine::BitmapLabel* numberLabel(const char* format, int value) {
    return engine::BitmapLabel::create(numberText(format, value), kFont);
}

// The one picture fills all three picture slots, so no state of the button swaps in a different
// image.
engine::ImageMenuItem* imageButton(const char* picture, engine::MenuHandler handler) {
    return engine::ImageMenuItem::create(picture, picture, picture, std::move(handler));
}

// A picture file as a child of `parent` at `position`.
engine::Sprite* addPicture(engine::Node* parent, const char* file, engine::Point position) {
    // The position counts in the parent's own coordinates, so pictures placed on the top bar move
    // along with it.
    engine::Sprite* picture = engine::Sprite::createWithFile(file);
    picture->setPosition(position);
    parent->addChild(picture);
    return picture;
}

}  // namespace

// The dark backdrop goes straight onto the layer, but the menu with the two items is only
// returned: the caller has to add it and place it. Backdrop and items all start hidden and are
// kept in hudNodes, so that they can be shown together later.
engine::Menu* CGameLayer::buildPausePopup() {
    engine::Menu* pauseMenu = engine::Menu::create();
    hudNodes.pauseBg = engine::Sprite::createWithFrameName("PopBg.png");
    hudNodes.pauseBg->setPosition(winSize.width / 2, winSize.height / 2);
    hudNodes.pauseBg->setVisible(false);
    addChild(hudNodes.pauseBg, kHudZOrder);

    // Puts the language prefix into the frame name, so "%sContinue.png" becomes "CN_Continue.png".
    // The height y counts from the menu's own position: in a window 800 high the two items sit 32
    // above and 32 below it.
    auto pauseItem = [&](const char* format, void (CGameLayer::*handler)(engine::Node*), float y) {
        char name[64];
        std::snprintf(name, sizeof name, format, kPicturePrefix);
        engine::MenuItem* item = engine::SpriteMenuItem::create(
            engine::Sprite::createWithFrameName(name), engine::Sprite::createWithFrameName(name),
            engine::Sprite::createWithFrameName(name), engine::menuHandler(this, handler));
        item->setPosition(0, y);
        item->setVisible(false);
        pauseMenu->addChild(item);
        return item;
    };
    hudNodes.backMainItem =
        pauseItem("%sBackMain.png", &CGameLayer::backMainCallback, 0.04f * winSize.height);
    hudNodes.continueItem =
        pauseItem("%sContinue.png", &CGameLayer::continueCallback, -0.04f * winSize.height);
    return pauseMenu;
}

// Shows bottleCount as it stands now, so the count has to be loaded before this step; later
// changes reach the label through showBottleCount. The button is only stored in hudNodes here, and
// buildItemMenu puts it on the screen.
void CGameLayer::buildBottleButton() {
    engine::MenuItem* button =
        imageButton("UI/btn_blood.png", engine::menuHandler(this, &CGameLayer::hpMenuback));
    engine::BitmapLabel* label = numberLabel("%d", bottleCount);
    label->setTag(kBottleLabelTag);
    label->setAlignment(engine::TextAlignment::Centre);
    label->setAnchor({0.5f, 0.5f});
    label->setScale(1.2f);
    const engine::Size buttonSize = button->contentSize();
    // The label's centre lies one label width in from the right edge: a label 12 wide on a button
    // 80 wide is centred on 68. The place is worked out once, so a longer number later grows to
    // both sides of that point.
    label->setPosition(buttonSize.width - label->contentSize().width, buttonSize.height - 6);
    button->addChild(label);
    hudNodes.bottleButton = button;
    hudNodes.bottleLabel = label;
}

// Lays the gauge over the button's picture as its child, so the two move as one. It starts empty.
// Like the bottle button, the finished button waits in hudNodes for buildItemMenu.
void CGameLayer::buildBombButton() {
    engine::MenuItem* button =
        imageButton("UI/bg_bomb.png", engine::menuHandler(this, &CGameLayer::fireBombCallback));
    engine::ProgressTimer* gauge =
        engine::ProgressTimer::create(engine::Sprite::createWithFile(kBombPicture));
    gauge->setType(engine::ProgressTimer::Type::Bar);
    gauge->setMidpoint({0, 0});
    gauge->setBarChangeRate({0, 1});  // fills from the bottom up
    gauge->setAnchor({0, 0.5f});
    const engine::Size buttonSize = button->contentSize();
    // The gauge is anchored at its left edge, so half of the spare width centres it: 60 wide on a
    // button of 80, it starts at 10 and ends at 70.
    gauge->setPosition((buttonSize.width - gauge->contentSize().width) / 2, buttonSize.height / 2);
    gauge->setPercentage(0);
    button->addChild(gauge);
    hudNodes.bombButton = button;
    hudNodes.bombGauge = gauge;
}

// Needs buildBottleButton and buildBombButton to have run, since it takes both buttons from
// hudNodes and measures the bottle button to place the menu.
void CGameLayer::buildItemMenu() {
    engine::Menu* menu = engine::Menu::create({hudNodes.bottleButton, hudNodes.bombButton});
    menu->alignItemsVertically(15);
    const engine::Size bottleSize = hudNodes.bottleButton->contentSize();
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Half a button in from the right puts the bottle button flush with the edge: with 480 visible
    // and a button 80 wide, the menu's centre is at 440.
    menu->setPosition(visible.width - bottleSize.width / 2, bottleSize.height + 35);
    addChild(menu, kMenuZOrder);
}

// Stacks two copies of one picture, the second directly above the first, and records them in
// mapPieces from the bottom up. The height of the first copy sets mapHeight, which places both.
void CGameLayer::buildBackground() {
    // The missions cycle through five pictures; the endless level has one of its own.
    std::string picture = "gameLayerBg.jpg";
    if (levelData.levelId != kEndlessLevelId) {
        // The remainder is taken twice to keep the number between 0 and 4 even for an id below 1,
        // because % keeps the sign in C++. Level 7 gives 6 % 5 = 1; level 0 gives -1, then 4.
        const int number =
            ((levelData.levelId - 1) % kBackgroundCount + kBackgroundCount) % kBackgroundCount;
        picture = numberText("gameLayerBg%d.jpg", number);
    }
    engine::Sprite* bottom = engine::Sprite::createWithFile(picture);
    mapHeight = static_cast<int>(bottom->boundingBox().size.height);
    bottom->setPosition(winSize.width / 2, mapHeight / 2.0f);
    addChild(bottom, kMapZOrder);
    mapPieces.push_back(bottom);

    engine::Sprite* top = engine::Sprite::createWithFile(picture);
    // The division is between integers, so an odd height rounds down: for 801 the centre is 1201,
    // not 1201.5. The copies then overlap by half a unit instead of leaving a gap.
    top->setPosition(winSize.width / 2, static_cast<float>((3 * mapHeight) / 2));
    addChild(top, kMapZOrder);
    mapPieces.push_back(top);
}

// These have to exist before the first bullet is fired, because addChild passes bullets on to them
// by tag. Enemy bullets with a z-order of at least kEnemyBulletHighZOrder go to the high batch,
// the others to the low one, apart from homing rockets, which join the layer itself.
void CGameLayer::buildBulletBatches() {
    enemyBulletBatchHigh = engine::SpriteBatch::create(kBulletTexture);
    addChild(enemyBulletBatchHigh, kEnemyBulletHighZOrder);
    playerBulletBatch = engine::SpriteBatch::create(kBulletTexture);
    addChild(playerBulletBatch, kPlayerBulletZOrder);
    enemyBulletBatch = engine::SpriteBatch::create(kBulletTexture);
    addChild(enemyBulletBatch, kEnemyBulletZOrder);
}

// Has to run before the first playerUpdate, which writes to the HP bar and the lives label without
// checking them. The labels start from the current game state, so the bar is right before any
// update.
void CGameLayer::buildTopBar() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Shifts the score and HP groups together; the lives and rocket counts have fixed places of
    // their own.
    const float x0 = -25;
    engine::Sprite* bar = engine::Sprite::createWithFile("UI/top/bg_top.png");
    const engine::Size barSize = bar->contentSize();
    bar->setPosition(visible.width / 2, visible.height - barSize.height / 2);
    addChild(bar, kHudZOrder);

    engine::MenuItem* pause =
        imageButton("UI/top/pic_pause.png", engine::menuHandler(this, &CGameLayer::pauseCallback));
    pause->setScale(0.9f);
    const engine::Size pauseSize = pause->contentSize();
    engine::Menu* pauseMenu = engine::Menu::create({pause});
    pauseMenu->setPosition(pauseSize.width / 2 + 5, barSize.height - pauseSize.height / 2 - 3);
    bar->addChild(pauseMenu);
    hudNodes.pauseButton = pause;

    addPicture(bar, "UI/top/pic_text_score.png", {x0 + 130, 58});
    engine::Sprite* scoreBox = addPicture(bar, "UI/top/pic_score_container.png", {x0 + 205, 58});
    engine::BitmapLabel* score = numberLabel("%07d", CGlobalData::getSingleton()->getCurScore());
    score->setAnchor({0.5f, 0.5f});
    score->setAlignment(engine::TextAlignment::Right);
    score->setScale(0.9f);
    // Half the label's width plus 5 leaves a margin of 5 at the left: a label 100 wide is centred
    // on 55.
    score->setPosition(score->contentSize().width / 2 + 5, scoreBox->contentSize().height / 2 + 2);
    scoreBox->addChild(score);
    hudNodes.scoreLabel = score;

    addPicture(bar, "UI/top/pic_text_hp.png", {x0 + 141, 24});
    engine::Sprite* hpBox = addPicture(bar, "UI/top/bg_hp.png", {x0 + 256, 26});
    engine::ProgressTimer* hp =
        engine::ProgressTimer::create(engine::Sprite::createWithFrameName("HP.png"));
    hp->setType(engine::ProgressTimer::Type::Bar);
    hp->setMidpoint({0, 0.5f});
    hp->setBarChangeRate({1, 0});  // fills from the left
    hp->setAnchor({0, 0.5f});
    const engine::Size hpBoxSize = hpBox->contentSize();
    hp->setPosition(5, hpBoxSize.height / 2);
    // Stretches the bar to the box less 5 at each end: a box of 210 and a bar of 100 give a scale
    // of 2. A picture without width is left alone, as it would mean dividing by zero.
    if (hp->contentSize().width > 0) {
        hp->setScaleX((hpBoxSize.width - 10) / hp->contentSize().width);
    }
    // Full from the start, not only from the first frame after the pre-start pop-up.
    if (player) {
        // The plane reports a fraction and the bar takes a percentage, so 0.75 becomes 75.
        hp->setPercentage(player->getHPPercentage() * 100);
    }
    hpBox->addChild(hp);
    hudNodes.hpBar = hp;

    engine::BitmapLabel* lives = numberLabel("%d", CGlobalData::shareUserInfo()->getlifeValue());
    lives->setPosition(407, 45);
    lives->setAlignment(engine::TextAlignment::Centre);
    lives->setAnchor({0.5f, 0.5f});
    lives->setScale(1.3f);
    bar->addChild(lives);
    hudNodes.livesLabel = lives;

    engine::Sprite* rocketBox = addPicture(bar, "UI/top/pic_bomb_container.png", {311, 58});
    engine::BitmapLabel* rockets = numberLabel("%d", CGlobalData::getSingleton()->getRocket());
    rockets->setAnchor({0, 0.5f});
    const engine::Size rocketBoxSize = rocketBox->contentSize();
    // Anchored at its left edge, the number starts at the middle of the box and grows to the
    // right.
    rockets->setPosition(rocketBoxSize.width / 2, rocketBoxSize.height / 2 + 3);
    rocketBox->addChild(rockets);
    hudNodes.rocketLabel = rockets;
}

// On false there is no start button to press, so the battle has to be begun through
// startWithoutPrestart.
bool CGameLayer::openPrestart() {
    PrestartLayer* prestart = PrestartLayer::create();
    if (prestart == nullptr) {
        ENGINE_LOGE("battle", "the pre-start pop-up could not be built; the battle starts at once");
        return false;
    }
    addChild(prestart, kPrestartZOrder);
    return true;
}

// What the pre-start pop-up's start button would have done, with no boost bought.
void CGameLayer::startWithoutPrestart() {
    engine::Director::shared().resume();
    gameStarted = true;
    // Adds only boosts that are flagged in the game state, so with none flagged it changes
    // nothing.
    onPrestartClose();
}
