/*
 * Shows the splash picture, prepares sound and saved data behind it, and moves on to the main menu
 * after a fixed wait. scene wraps the layer; the layer's init draws the splash, does the setup and
 * queues a delayed call to actionFinished. That call loads the game's sprite sheets and fades to
 * the menu, so the sheets are not in the cache while the splash is being built.
 */
#include "frontend/start_scene.h"

#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "frontend/main_ui_scene.h"
#include "sound/global.h"
#include "sound/music.h"
#include "store/db_util.h"

namespace {

constexpr const char* kSplash = "StartBG.jpg";

}  // namespace

// The list is built on the first call and the same one is returned afterwards, so the reference
// stays valid. Each entry pairs a frame list with the picture it cuts up.
const std::vector<engine::SpriteFrameCache::Sheet>& StartScene::gameSheets() {
    static const std::vector<engine::SpriteFrameCache::Sheet> sheets = {
        {"army/Army.plist", "army/Army.png"},
        {"bullet/Bullet.plist", "bullet/Bullet.png"},
        {"cloud/Cloud.plist", "cloud/Cloud.png"},
        {"effect/Effect.plist", "effect/Effect.png"},
        {"enemy/NPC_Plane.plist", "enemy/NPC_Plane.png"},
        {"item/Item.plist", "item/Item.png"},
        {"level/Level_0.plist", "level/Level_0.png"},
        {"player/Player.plist", "player/Player.png"},
        {"UI/UI.plist", "UI/UI.png"},
    };
    return sheets;
}

engine::Scene* StartScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be built, the caller still gets a scene, only without the splash, and
    // the failure is logged.
    if (StartScene* layer = StartScene::create()) {
        scene->addChild(layer);
    } else {
        ENGINE_LOGE("StartScene", "the start screen could not be built");
    }
    // The splash is drawn from its image file, which stays; only a frame of that name goes.
    if (m_pCurCache != nullptr) {
        m_pCurCache->removeFrameByName(kSplash);
    }
    return scene;
}

StartScene* StartScene::create() {
    return engine::createAutoReleased<StartScene>();
}

bool StartScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size window = engine::Director::shared().winSize();
    DBUtil::initEveryDayGameData();

    engine::Sprite* splash = engine::Sprite::createWithFile(kSplash);
    const engine::Size picture = splash->contentSize();
    // An empty picture would mean dividing by zero. Width and height are scaled separately, so the
    // window is filled even if the proportions change: a 960 x 1200 picture in a 480 x 800 window
    // is scaled by 0.5 and about 0.67.
    if (picture.width > 0 && picture.height > 0) {
        splash->setScale(window.width / picture.width, window.height / picture.height);
    }
    splash->setPosition(window.width / 2, window.height / 2);
    addChild(splash);

    LoadResource();
    DBUtil::initDB();
    Global::shareGlobal();
    // Held until the screen runs, so the wait starts with its first frame.
    runAction(
        engine::Sequence::create({engine::Delay::create(kWait),
                                  engine::CallBack::method(this, &StartScene::actionFinished)}));
    return true;
}

void StartScene::onEnter() {
    engine::Layer::onEnter();
}

// Asks only for the sounds; the sprite sheets wait for actionFinished.
bool StartScene::LoadResource() {
    Music::preloadResouse();
    return true;
}

void StartScene::actionFinished() {
    // The sheets must be in the cache before the menu scene is built on the next line, so that
    // their frames can be found by name.
    m_pCurCache->addSheets(gameSheets());
    engine::Director::shared().replaceSceneWithFade(CMainUIScene::scene(), kFade);
}

void StartScene::waitRing() {
    const engine::Size window = engine::Director::shared().winSize();
    engine::Sprite* ring = engine::Sprite::createWithFile("waterfall_rings.png");
    ring->setAnchor(engine::Point{0.5f, 0.5f});
    ring->setPosition(window.width / 2, window.height / 2);
    ring->setScale(0.5f);
    // 720 degrees in 2 seconds is one full turn a second, repeated for as long as the ring exists.
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 720)));
    addChild(ring);
}

void StartScene::loadingCallBack(engine::Node* sender) {
    (void)sender;
}

bool StartScene::initUserData() {
    return true;
}
