/*
 * Builds a looping list of level buttons and starts the battle of the one tapped. Initialisation
 * fills the menu through addLevelUI, which also leaves behind the button size and count that the
 * list's own size and start position are worked out from. While the list moves, onScrolled shifts
 * it by one set so that neither end is reached. A tap passes the drag, top bar and lock checks
 * before the level is set and the scene replaced.
 */
#include "frontend/level_select.h"

#include "battle/game_scene.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/main_ui_scene.h"
#include "frontend/my_scroll_view.h"
#include "sound/global.h"
#include "sound/music.h"
#include "state/global_data.h"
#include "store/db_util.h"

namespace {

constexpr int kMissions = 15;
// The wrap in onScrolled jumps by half the list, which is a whole set only while this is 2; with 3
// it would land 22.5 buttons away and the jump would show.
constexpr int kSets = 2;
constexpr int kTopBarZ = 112;
constexpr float kTopBand = 50;
constexpr int kListPriority = -2000;
constexpr int kLevelSelectionScreen = 2;

}  // namespace

float LevelSelect::touchY = 0.0f;

LevelSelect* LevelSelect::create() {
    return engine::createAutoReleased<LevelSelect>();
}

bool LevelSelect::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const float w = mScreenSize.width;
    const float h = mScreenSize.height;
    // If this stayed true from earlier, selectLevelCallback would ignore the taps.
    isScrolling = false;
    // A battle lets both go: the level buttons are of the one, the balance bars of the other.
    Global::loadLevelSelectSheet();
    Global::loadMainViewSheet();

    engine::Sprite* background = engine::Sprite::createWithFile("MainBG.jpg");
    background->setPosition(w * 0.5f, h * 0.5f);
    addChild(background);
    addTop();

    const engine::Size viewSize{w, h * 4 / 5};
    scrollView = MyScrollView::create(viewSize);
    levelMenu = engine::Menu::create();
    scrollView->setTouchEnabled(true);
    // Both rounds pass the same 0 to 14, so the 1st and the 16th button open the same level. The
    // pictures count from 1.
    for (int set = 0; set < kSets; ++set) {
        for (int i = 0; i < kMissions; ++i) {
            addLevelUI(screen_parts::frameName("levelText_%02d.png", i + 1), levelMenu, i);
        }
    }
    // Valid only after the loop, since addLevelUI stores the size.
    const float buttonHeight = buttonSize.height;
    // Puts the top of the second set at the view's top edge, so the list opens on the first
    // mission with a full set above it to scroll back into. With buttons 100 high and a view of
    // 640 this is 640 - 1500 = -860.
    levelMenu->setPosition(0, viewSize.height - buttonHeight * kMissions);
    levelMenu->setContentSize(
        engine::Size{w, buttonHeight * static_cast<float>(levelButtons.size())});

    scrollView->setIgnoresAnchorForPosition(false);
    scrollView->setAnchor(engine::Point{0.5f, 0.5f});
    scrollView->setPosition(w / 2, h / 2);
    scrollView->setViewSize(viewSize);
    scrollView->setScrollContentSize(levelMenu->contentSize());
    scrollView->setContainer(levelMenu);
    scrollView->setTouchEnabled(true);
    scrollView->setDirection(engine::ScrollDirection::Vertical);
    scrollView->setDelegate(this);
    scrollView->setTouchPriority(kListPriority);
    addChild(scrollView);

    engine::SpriteMenuItem* back =
        screen_parts::frameButton("back_Normal.png", "back_Pressed.png",
                                  engine::menuHandler(this, &LevelSelect::backCallback));
    addChild(screen_parts::menuOf(back, {86, 35}));

    Music::playMainUIBgMusic();
    DBUtil::updateDeepestPageNum(kLevelSelectionScreen);
    return true;
}

void LevelSelect::addLevelUI(const std::string& textFrame, engine::Menu* menu, int index) {
    engine::SpriteMenuItem* button =
        screen_parts::frameButton("levelBtn_bg.png", "levelBtn_bg.png",
                                  engine::menuHandler(this, &LevelSelect::selectLevelCallback));
    const engine::Size size = button->contentSize();
    const auto already = static_cast<float>(menu->childCount());
    // Counts down from the top, by the buttons already in the menu. At a height of 100 the 1st
    // button sits at 2950 and the 16th at 1450: equal levels lie exactly half the list apart,
    // which keeps the wrap unseen.
    button->setPosition(mScreenSize.width / 2,
                        (kSets * kMissions - already) * size.height - size.height / 2);
    button->setUserValue(index);

    engine::Sprite* text = engine::Sprite::createWithFrameName(textFrame);
    text->setPosition(size.width / 2, size.height / 2);
    button->addChild(text);
    levelButtons.push_back(button);
    buttonSize = size;

    engine::Sprite* lock = engine::Sprite::createWithFrameName("Lock.png");
    lock->setPosition(size.width - 9, size.height * 0.5f);
    // The unlocked level is itself open: at 3, indices 0 to 3 show no lock. selectLevelCallback
    // must keep the same limit.
    lock->setVisible(index > CGlobalData::getSingleton()->getCurUnlockLevel());
    button->addChild(lock, 1);
    menu->addChild(button);
}

void LevelSelect::selectLevelCallback(engine::Node* sender) {
    if (isScrolling) {
        return;  // the finger was dragging the list
    }
    if (touchY > mScreenSize.height - kTopBand) {
        return;  // the touch began on the top bar
    }
    Music::playClickEffect();
    const auto index = static_cast<int>(sender->userValue());
    if (CGlobalData::getSingleton()->getCurUnlockLevel() < index) {
        return;  // locked: only the click
    }
    // Set before the battle's scene is created, so that the new battle finds the chosen level.
    CGlobalData::getSingleton()->setLevelID(static_cast<unsigned>(index));
    engine::Director::shared().replaceScene(CGameScene::scene());
}

void LevelSelect::backCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    engine::Director::shared().replaceScene(CMainUIScene::scene());
}

void LevelSelect::addTop() {
    counters = screen_parts::addBalanceBars(this, kTopBarZ);
}

void LevelSelect::updateTop() {
    screen_parts::showBalances(counters);
}

void LevelSelect::onScrolled(engine::ScrollView* view) {
    const float oy = view->contentOffset().y;
    const float contentHeight = levelMenu->contentSize().height;
    const float viewHeight = view->viewSize().height;
    if (contentHeight < 2 * viewHeight) {
        // Too short to wrap round (its pictures missing): each jump by half would call for
        // another, without end.
        return;
    }
    // With a list of 3000 and a view of 640 the offset may run from -2360 to 0. At -2370 it
    // becomes -870, at 10 it becomes -1490, both showing the same buttons as before and back
    // inside the range.
    if (oy < -(contentHeight - viewHeight)) {
        view->setContentOffset(engine::Point{0, oy + contentHeight / 2});
    } else if (oy > 0) {
        view->setContentOffset(engine::Point{0, oy - contentHeight / 2});
    }
}

void LevelSelect::onZoomed(engine::ScrollView* view) {
    (void)view;
}
