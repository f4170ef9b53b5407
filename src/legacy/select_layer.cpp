/*
 * Builds the column of plane buttons and turns a tap into the selected player ID and a change of
 * scene. addPlayerUI appends to planeItems and lockSprites together, so one index stands for a
 * button, its lock and its place in the column. selectPlayerCallback serves all the buttons and
 * learns which was tapped from the sender's user value.
 */
#include "legacy/select_layer.h"

#include <cstdio>

#include "battle/frame_series.h"
#include "engine/actions/composite_actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/level_scene.h"
#include "frontend/main_ui_scene.h"
#include "frontend/screen_parts.h"
#include "legacy/legacy_parts.h"
#include "sound/music.h"
#include "state/global_data.h"

namespace {

constexpr float kFrameDelay = 0.15f;
constexpr engine::Size kAnimationSize{311, 221};
constexpr float kFirstButtonRise = 0.3f;  // of the window height, above the centre
constexpr float kButtonStep = 1.1f;       // of a button's height

}  // namespace

CSelectLayer* CSelectLayer::create() {
    return engine::createAutoReleased<CSelectLayer>();
}

bool CSelectLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    winSize = engine::Director::shared().winSize();
    frameCache = &engine::SpriteFrameCache::shared();
    prefix = legacy_parts::kPrefix;

    addChild(legacy_parts::darkBackground(winSize));

    engine::Menu* planes = engine::Menu::create();
    // Frame names count from 1 while planeItems counts from 0, so PC_Plane01 belongs to index 0.
    for (int i = 1; i <= kPlaneCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "PC_Plane%02d", i);
        addPlayerUI(name, "", planes);
    }
    // Has to follow the loop, because it works on the lockSprites that addPlayerUI fills.
    setLock();
    addChild(planes, 0);

    engine::SpriteMenuItem* back =
        screen_parts::frameButton("back_Normal.png", "back_Pressed.png",
                                  engine::menuHandler(this, &CSelectLayer::toMainCallback));
    backItem = back;
    engine::Menu* backMenu = engine::Menu::create({back});
    // The back button is this menu's only item, so moving the menu places the button.
    backMenu->setPosition(86, 35);
    // Order 1 draws it over the planes' menu, which was added at 0.
    addChild(backMenu, 1);

    Music::playMainUIBgMusic();
    setBackKeyEnabled(true);
    return true;
}

void CSelectLayer::addPlayerUI(const char* name, const char* caption, engine::Menu* menu) {
    (void)caption;
    // Read before the push_back, so it is the place the new button is about to take: the second
    // call gets 1 and asks for a frame ending in Plane02.png.
    const int index = static_cast<int>(planeItems.size());
    engine::MenuItem* button =
        legacy_parts::frameButton(legacy_parts::prefixed(prefix, "%sPlane%02d.png", index + 1),
                                  engine::menuHandler(this, &CSelectLayer::selectPlayerCallback));
    planeItems.push_back(button);
    addAnimationToUI(button, name);
    // The lock 13 points in from the button's right edge, a quarter of the way up.
    lockSprites.push_back(legacy_parts::addColumnButton(menu, button, index, kFirstButtonRise,
                                                        kButtonStep, engine::Point{1, 0.25f}, 13));
}

void CSelectLayer::addAnimationToUI(engine::MenuItem* item, const char* name) {
    engine::Sprite* plane = engine::Sprite::create();
    // For PC_Plane01 the pattern becomes PC_Plane01_%04d.png, starting with PC_Plane01_0001.png.
    // The temporary string lives until the whole call has returned, so its c_str() stays valid
    // throughout.
    engine::Animation* animation =
        frame_series::animation((std::string(name) + "_%04d.png").c_str(), 1,
                                legacy_parts::kMaxSeriesLength, kFrameDelay, true);
    engine::Animate* forwards = engine::Animate::create(animation);
    // Playing the series back to its start lets the loop repeat without a jump. Ten frames at 0.15
    // seconds would take 1.5 seconds each way, 3 for a round.
    plane->runAction(
        engine::RepeatForever::create(engine::Sequence::create({forwards, forwards->reversed()})));
    // The sprite is created without a picture, so it is given a fixed size here, and the middle
    // anchor refers to that size.
    plane->setContentSize(kAnimationSize);
    plane->setAnchor(engine::Point{0.5f, 0.5f});
    // Relative to the button, since the sprite becomes its child: 75 points in from the left and
    // halfway up.
    plane->setPosition(75, item->contentSize().height / 2);
    item->addChild(plane);
}

void CSelectLayer::setLock() {
    legacy_parts::showLocksAbove(lockSprites, CGlobalData::getSingleton()->getUnlockPlane());
}

// The lock is only shown: a locked plane is chosen like any other.
void CSelectLayer::selectPlayerCallback(engine::Node* sender) {
    const auto index = static_cast<unsigned>(sender->userValue());
    Music::playClickEffect();
    // Stored before the next scene is built, so anything that scene reads of the selection is
    // already the new choice.
    CGlobalData::getSingleton()->setSelectedPlayerID(index);
    engine::Director::shared().replaceScene(CLevelScene::scene());
}

void CSelectLayer::toMainCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    engine::Director::shared().replaceScene(CMainUIScene::scene());
}

void CSelectLayer::onBackKey() {
    // Null will do as the sender, because toMainCallback ignores it.
    toMainCallback(nullptr);
}
