/*
 * Builds a battle on process-wide singletons and drives it in fixed steps with scripted touch
 * input. The constructor gives storage, settings, audio and the database a new start, then runs
 * the battle scene; start() presses the pop-up's button, and playFrame() moves one finger, renews
 * the items and steps the director. Director, settings and database are shared by the process, so
 * a second session would reset the first one's state.
 */
#include "battle_session.h"

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/player_sprite.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_backend.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/app_delegate.h"
#include "frontend/start_scene.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"
#include "vorlenk/build_config.h"

namespace bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPowerUpFrames = 5 * 60;  // renewed well before any item runs out

void walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    visit(node);
    for (engine::Node* child : node->children()) {
        walk(child, visit);
    }
}

int countTagged(engine::Node* root, int tag) {
    int count = 0;
    walk(root, [&](engine::Node* node) { count += node->tag() == tag; });
    return count;
}

}  // namespace

BattleSession::BattleSession(int levelId, long seed) {
    engine::setLogLevel(engine::LogLevel::Warn);
    // mkdtemp() writes the chosen name over the six X's, so it needs the string's own writable
    // buffer. folder_ is set only on success and stays empty otherwise.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vorlenk-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
        folder_ = pattern + "/";
    }
    engine::FileUtils::setWritablePath(folder_);
    engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
    engine::SettingsStore::resetShared();
    engine::AudioEngine::shared().installBackend(std::make_unique<engine::RecordingAudioBackend>());
    DBUtil::closeDB();
    DBPATH.clear();
    engine::Director::shared().reset();
    AppDelegate::applyEngineSettings();
    DBUtil::initDB();
    // Seeded before the scene is built, so that lrand48() draws made during set-up repeat for the
    // same seed too.
    srand48(seed);
    engine::SpriteFrameCache::shared().addSheets(StartScene::gameSheets());
    // What the main menu does before anything reads the game state.
    DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo());
    DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
    CGlobalData* game = CGlobalData::getSingleton();
    game->setSelectedPlayerID(0);
    game->selecteLevel(levelId);
    engine::Director::shared().runWithScene(CGameScene::scene());
    engine::Director::shared().step(kFrame);
}

BattleSession::~BattleSession() {
    engine::Director::shared().reset();
    DBUtil::closeDB();
    DBPATH.clear();
    engine::SettingsStore::resetShared();
    // With an error_code a failed removal is reported rather than thrown; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

CGameLayer* BattleSession::layer() const {
    return g_GameLayer;
}

void BattleSession::start() {
    engine::MenuItem* startButton = nullptr;
    // The button is known by its picture's frame name. The walk does not stop at a match, so the
    // last one found would win.
    walk(engine::Director::shared().runningScene(), [&](engine::Node* node) {
        auto* item = dynamic_cast<engine::SpriteMenuItem*>(node);
        auto* picture = item ? dynamic_cast<engine::Sprite*>(item->normalImage()) : nullptr;
        if (picture && picture->displayedFrameName() == "UI/prestart/btn_star_play.png") {
            startButton = item;
        }
    });
    if (startButton) {
        startButton->activate();
    }
    // 90 steps are 1.5 s of game time, spent even if no button was found; frame_ does not count
    // them.
    for (int i = 0; i < 90; ++i) {
        engine::Director::shared().step(kFrame);
    }
}

void BattleSession::playFrame() {
    // The finger goes down once and is not lifted here. The formula below also gives (240, 60) at
    // t = 0, so the first move does not jump.
    if (frame_ == 0) {
        engine::Director::shared().injectTouchDown({240.0f, 60.0f});
    }
    CPlayerSprite* plane = layer() ? layer()->getPlayer() : nullptr;
    // Renewal falls on frames 0, 300, 600 and so on; without a plane on such a frame it waits for
    // the next multiple.
    if (plane && frame_ % kPowerUpFrames == 0) {
        keepPoweredUp(plane);
    }
    // The pilot's finger weaves across the lower screen; the plane flies 75 points above it.
    const float t = static_cast<float>(frame_) * kFrame;
    // x swings between 40 and 440, y between 30 and 90. At frame 105, t is 1.75 s and sin(1.575)
    // is almost 1, so x is near 440.
    const engine::Point finger{240.0f + 200.0f * std::sin(t * 0.9f),
                               60.0f + 30.0f * std::sin(t * 0.4f)};
    engine::Director::shared().injectTouchMove(finger);
    engine::Director::shared().step(kFrame);
    ++frame_;
}

void BattleSession::keepPoweredUp(CPlayerSprite* plane) {
    for (ITEM_KINDS item :
         {ITEM_FIRE_DEFAULT, ITEM_FIRE_DEFAULT, ITEM_FIRE_BALL, ITEM_SUPER_GUN, ITEM_SIDE_BULLET,
          ITEM_TRACK_ROCKET, ITEM_WING_MAN, ITEM_IRON_CURTAIN}) {
        plane->addItem(item);
    }
}

int BattleSession::movingObjects() const {
    CGameLayer* battle = layer();
    if (!battle) {
        return 0;
    }
    // Player bullets are found by tag in a walk of the whole layer tree, so the cost grows with
    // its nodes.
    return static_cast<int>(battle->targets()->count() + battle->enemyBullets()->count()) +
           countTagged(battle, combat_tag::kPlayerBullet);
}

}  // namespace bench
