#include "support/battle_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/player_sprite.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_backend.h"
#include "engine/platform/file_utils.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/scene_renderer.h"
#include "engine/sprites/sprite.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"
#include "vorlenk/build_config.h"

namespace battle_test {

std::vector<engine::Node*> withTag(engine::Node* root, int tag) {
    std::vector<engine::Node*> found;
    forEachNode(root, [&](engine::Node* node) {
        if (node->tag() == tag) {
            found.push_back(node);
        }
    });
    return found;
}

std::vector<engine::MenuItem*> itemsShowing(engine::Node* root, const std::string& picture) {
    std::vector<engine::MenuItem*> found;
    for (auto* item : findAll<engine::SpriteMenuItem>(root)) {
        auto* normal = dynamic_cast<engine::Sprite*>(item->normalImage());
        if (normal && normal->displayedFrameName() == picture) {
            found.push_back(item);
        }
    }
    return found;
}

}  // namespace battle_test

namespace {

// The sheets the start screen puts into the frame cache.
const char* const kSheets[] = {"army/Army",         "bullet/Bullet",     "cloud/Cloud",
                               "effect/Effect",     "enemy/NPC_Plane",   "item/Item",
                               "level/Level_0",     "player/Player",     "UI/UI",
                               "level/LevelSelect", "mainView/MainView", "effect/ironcurtain_anim"};

}  // namespace

BattleFixture::BattleFixture() = default;
BattleFixture::~BattleFixture() = default;

void BattleFixture::SetUp() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vorlenk-battle-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::FileUtils::setWritablePath(folder_);
    engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
    engine::SettingsStore::resetShared();

    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    audio_ = backend.get();
    engine::AudioEngine::shared().installBackend(std::move(backend));

    // A first-run save file, loaded the way the main menu loads it.
    DBUtil::closeDB();
    DBPATH.clear();
    ASSERT_EQ(DBUtil::initDB(), 0);
    ASSERT_EQ(DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo()), 0);
    DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
    data()->initProData();
    data()->loadProData();

    static bool sheetsLoaded = false;
    if (!sheetsLoaded) {
        std::vector<engine::SpriteFrameCache::Sheet> sheets;
        for (const char* sheet : kSheets) {
            sheets.push_back({std::string(sheet) + ".plist", {}});
        }
        ASSERT_GT(engine::SpriteFrameCache::shared().addSheets(sheets), 0);
        sheetsLoaded = true;
    }
    srand48(kSeed);

    engine::Director& director = engine::Director::shared();
    director.reset();
    director.setDesignSize({480, 800});
    director.runWithScene(engine::Scene::create());
    step();
}

void BattleFixture::TearDown() {
    engine::Director::shared().reset();
    engine::Director::shared().resume();
    g_GameLayer = nullptr;
    DBUtil::closeDB();
    DBPATH.clear();
    engine::SettingsStore::resetShared();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

CGlobalData* BattleFixture::data() {
    return CGlobalData::getSingleton();
}

UserInfoBean* BattleFixture::record() {
    return CGlobalData::shareUserInfo();
}

void BattleFixture::choosePlane(int planeId) {
    record()->updatecurrentPlan(std::to_string(planeId));
    data()->setSelectedPlayerID(static_cast<unsigned>(planeId - 1));
    data()->loadProData();
}

void BattleFixture::chooseLevel(int levelId) {
    if (levelId == 16) {
        data()->selecteLevel(levelId);
    } else {
        data()->setLevelID(static_cast<unsigned>(levelId - 1));
    }
}

CGameLayer* BattleFixture::openBattle(int levelId, int planeId) {
    choosePlane(planeId);
    chooseLevel(levelId);
    engine::Director::shared().replaceScene(CGameScene::scene());
    step();
    return layer();
}

void BattleFixture::tapStart() {
    ASSERT_TRUE(tapItemShowing("UI/prestart/btn_star_play.png")) << "no pre-start pop-up is open";
}

void BattleFixture::tapBoost(const std::string& picture) {
    ASSERT_TRUE(tapItemShowing(picture)) << "no boost button " << picture;
}

CGameLayer* BattleFixture::startBattle(int levelId, int planeId) {
    openBattle(levelId, planeId);
    tapStart();
    EXPECT_TRUE(advanceUntil(3, [this] {
        return player() && player()->getCurState() == CPlayerSprite::kStateFlying;
    })) << "the plane never finished its entry flight";
    return layer();
}

engine::Node* BattleFixture::layerNode() const {
    engine::Scene* scene = engine::Director::shared().runningScene();
    return scene ? battle_test::findFirst<CGameLayer>(scene) : nullptr;
}

CGameLayer* BattleFixture::layer() const {
    return static_cast<CGameLayer*>(layerNode());
}

CPlayerSprite* BattleFixture::player() const {
    CGameLayer* battle = layer();
    return battle ? battle->getPlayer() : nullptr;
}

engine::Node* BattleFixture::layerChild(int tag) const {
    CGameLayer* battle = layer();
    return battle ? battle->childByTag(tag) : nullptr;
}

void BattleFixture::step(int frames) {
    engine::Director::shared().stepFrames(frames, battle_test::kFrame);
}

void BattleFixture::advance(float seconds) {
    step(static_cast<int>(std::lround(seconds / battle_test::kFrame)));
}

void BattleFixture::touchDown(engine::Point at) {
    engine::Director::shared().injectTouchDown(at);
    step();
}

void BattleFixture::touchMove(engine::Point at) {
    engine::Director::shared().injectTouchMove(at);
    step();
}

void BattleFixture::touchUp(engine::Point at) {
    engine::Director::shared().injectTouchUp(at);
    step();
}

void BattleFixture::tap(engine::Point at) {
    engine::Director::shared().injectTap(at);
    step();
}

void BattleFixture::tilt(float x, float y) {
    engine::Acceleration reading;
    reading.x = x;
    reading.y = y;
    engine::Director::shared().injectTilt(reading);
    step();
}

void BattleFixture::pressBack() {
    engine::Director::shared().injectBackKey();
    step();
}

bool BattleFixture::tapItem(engine::MenuItem* item) {
    if (item == nullptr || !item->isVisibleInTree()) {
        return false;
    }
    const engine::Size size = item->contentSize();
    tap(item->convertToWorldSpace({size.width / 2, size.height / 2}));
    return true;
}

bool BattleFixture::tapItemShowing(const std::string& picture) {
    for (engine::MenuItem* item :
         battle_test::itemsShowing(engine::Director::shared().runningScene(), picture)) {
        if (item->isVisibleInTree()) {
            return tapItem(item);
        }
    }
    return false;
}

int BattleFixture::effectsPlayed(const std::string& file) const {
    return audio_->count(engine::AudioOp::PlayEffect, file);
}

engine::FrameImage BattleFixture::drawFrame(const std::string& pngPath) {
    if (!screen_) {
        screen_ = engine::Screen::open({.headless = true});
    }
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!screen_ || !scene) {
        ADD_FAILURE() << "nothing to draw on, or nothing to draw";
        return {};
    }
    engine::SceneRenderer renderer(*screen_);
    renderer.beginFrame();
    renderer.drawScene(*scene);
    renderer.endFrame();
    if (!pngPath.empty()) {
        EXPECT_TRUE(screen_->saveScreenshot(pngPath)) << pngPath;
    }
    return screen_->capture();
}
