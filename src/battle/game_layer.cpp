#include "battle/game_layer.h"

#include "battle/battle_layout.h"
#include "battle/bullet.h"
#include "battle/player_sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/ui/menu.h"
#include "sound/global.h"
#include "sound/music.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/user_info_bean.h"

using namespace battle_layout;

namespace {

// The battle is screen 3 in the daily statistics.
constexpr int kBattlePage = 3;

}  // namespace

CGameLayer* CGameLayer::create() {
    return engine::autoReleasedOrNull(new CGameLayer(),
                                      [](CGameLayer* layer) { return layer->init(); });
}

CGameLayer::CGameLayer() {
    g_GameLayer = nullptr;
}

CGameLayer::~CGameLayer() {
    enemyBulletList.reset();
    targetList.reset();
    // A battle scene that replaces this one (restart, next level) is built, and so publishes
    // its layer and keeps the screen on for itself, before this one goes: neither is undone.
    if (g_GameLayer == this || g_GameLayer == nullptr) {
        releaseWakeScreenLock();
    }
    if (g_GameLayer == this) {
        g_GameLayer = nullptr;
    }
    if (buyHpLayer != nullptr && buyHpLayer->parent() == this) {
        buyHpLayer = nullptr;
    }
}

bool CGameLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    acquireWakeScreenLock();
    g_GameLayer = this;

    engine::Director& director = engine::Director::shared();
    winSize = director.winSize();
    frameCache = &engine::SpriteFrameCache::shared();

    CGlobalData* data = CGlobalData::getSingleton();
    data->resetLevelScore();
    levelData = data->getCurLevelData();

    engine::Menu* pauseMenu = buildPausePopup();
    bottleCount = storedBottles();
    buildBottleButton();
    buildBombButton();
    buildItemMenu();
    addChild(pauseMenu, kMenuZOrder);
    addBuyHp();

    player = CPlayerSprite::createPlayer(static_cast<PLAYER_KINDS>(data->getSelectKind()));
    addChild(player.get(), kPlayerZOrder);

    buildBackground();

    schedule(&CGameLayer::gameUpdate);
    registerForTouches(0, true);

    flyList = data->getLevelPlaneData(levelData.levelId);
    landList = data->getLevelLandData(levelData.levelId);

    state = kStateFight;
    savedState = kStateFight;
    Music::playLevel_1_BgMusic();

    buildHighClouds();
    buildLowClouds();
    if (data->isGravityControl()) {
        setTiltEnabled(true);
    }
    buildBulletBatches();
    enemyBulletList = engine::ObjectArray<CBullet>::create();
    targetList = engine::ObjectArray<engine::Node>::create();
    setBackKeyEnabled(true);
    buildTopBar();

    director.pause();
    const bool prestartShown = openPrestart();

    DBUtil::updateDeepestPageNum(kBattlePage);
    DBUtil::updateMaxCheckpoint(levelData.levelId);
    gameStarted = false;
    if (!prestartShown) {
        startWithoutPrestart();
    }
    return true;
}

void CGameLayer::onEnter() {
    engine::Layer::onEnter();
    // The screen before has gone by now: the menus' own sheets and the pictures that nothing
    // shows any more (the splash, the menus' backgrounds) need not stay in memory through the
    // battle; a screen that shows one again loads it again.
    Global::releaseMenuSheets();
}

void CGameLayer::onExit() {
    engine::Layer::onExit();
    // A layer that has left claims no more touches (the dispatcher would keep asking it).
    unregisterForTouches();
}
