/*
 * Builds the level column by calling addLevelUI once per level, each call taking its index from
 * the number of buttons so far. That zero-based index names the picture, travels as the button's
 * user value and is compared with the unlocked level, both for the locks and on a tap.
 */
#include "legacy/level_layer.h"

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "legacy/legacy_parts.h"
#include "legacy/mission_scene.h"
#include "legacy/select_scene.h"
#include "sound/music.h"
#include "state/global_data.h"

namespace {

constexpr float kFirstButtonRise = 0.3f;  // of the window height, above the centre
// Just over 1, which leaves a gap of a hundredth of a button between neighbours.
constexpr float kButtonStep = 1.01f;      // of a button's height

int highestUnlockedIndex() {
    return CGlobalData::getSingleton()->getCurUnlockLevel();
}

}  // namespace

bool CLevelLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    winSize = engine::Director::shared().winSize();
    frameCache = &engine::SpriteFrameCache::shared();
    prefix = legacy_parts::kPrefix;
    engine::Menu* menu = engine::Menu::create();

    addChild(legacy_parts::darkBackground(winSize));
    for (int i = 0; i < kLevelCount; ++i) {
        addLevelUI("", menu);
    }
    // Needs the lock sprites, so it follows the loop that creates them.
    setLock();

    backItem = legacy_parts::cornerButton(legacy_parts::prefixed(prefix, "%sBack.png"),
                                          engine::menuHandler(this, &CLevelLayer::toPlayerCallback),
                                          legacy_parts::Corner::kBottomLeft);
    menu->addChild(backItem);
    addChild(menu);

    Music::playMainUIBgMusic();
    setBackKeyEnabled(true);
    return true;
}

void CLevelLayer::addLevelUI(const char* name, engine::Menu* menu) {
    (void)name;
    // Read before the push below: the first call gets 0 and "CN_Level01.png", the fifteenth 14 and
    // "CN_Level15.png".
    const int index = static_cast<int>(levelItems.size());
    engine::MenuItem* button =
        legacy_parts::frameButton(legacy_parts::prefixed(prefix, "%sLevel%02d.png", index + 1),
                                  engine::menuHandler(this, &CLevelLayer::selectLevelCallback));
    levelItems.push_back(button);
    lockSprites.push_back(legacy_parts::addColumnButton(menu, button, index, kFirstButtonRise,
                                                        kButtonStep, engine::Point{1, 0.5f}, 9));
}

void CLevelLayer::setLock() {
    legacy_parts::showLocksAbove(lockSprites, highestUnlockedIndex());
}

void CLevelLayer::selectLevelCallback(engine::Node* sender) {
    Music::playClickEffect();
    const auto index = static_cast<int>(sender->userValue());
    // The lock is only a picture; this test is what keeps a level shut. With 4 unlocked, indexes 0
    // to 4 open and 5 does nothing beyond the click sound.
    if (highestUnlockedIndex() < index) {
        return;
    }
    // Set before the mission scene is built, so that the scene can already read the chosen level.
    CGlobalData::getSingleton()->setLevelID(static_cast<unsigned>(index));
    engine::Director::shared().replaceScene(CMissionScene::scene());
}

void CLevelLayer::toPlayerCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    engine::Director::shared().replaceScene(CSelectScene::scene());
}

void CLevelLayer::onBackKey() {
    // Null is fine here because the handler ignores its sender.
    toPlayerCallback(nullptr);
}
