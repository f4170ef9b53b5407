#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/game_layer.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_backend.h"
#include "engine/platform/file_utils.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/storage/settings_store.h"
#include "engine/support/log_capture.h"
#include "engine/support/temp_folder.h"
#include "engine/ui/menu_item.h"
#include "frontend/prestart_layer.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/schema.h"
#include "store/user_info_bean.h"
#include "vorlenk/build_config.h"

// Names parameterised tests by their case's `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// A first-run save file and settings in a fresh folder, the generated art in the frame cache,
// a recording audio backend, and a running battle (started through its pre-start pop-up), over
// which a test adds the pop-up it drives. Taps go through the director's input queue to the real
// menus.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        engine::FileUtils::setWritablePath(folder_.path());
        engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
        engine::SettingsStore::resetShared();
        DBUtil::closeDB();
        DBPATH.clear();
        DBUtil::initDB();
        ASSERT_EQ(DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo()), 0);
        DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
        data()->loadProData();
        data()->resetLevelScore();

        engine::SpriteFrameCache::shared().addSheets(
            {{"UI/UI.plist", ""}, {"level/LevelSelect.plist", ""}});
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio_ = backend.get();
        engine::AudioEngine::shared().installBackend(std::move(backend));

        engine::Director::shared().reset();
        openBattle();
        startBattle();
        audio_->clear();
    }

    // A new battle of the current level, shown with its own pre-start pop-up open.
    void openBattle() {
        engine::Scene* scene = engine::Scene::create();
        battle_ = CGameLayer::create();
        scene->addChild(battle_);
        engine::Director::shared().replaceScene(scene);
        step();
    }
    // The battle's pre-start pop-up, while it is open.
    PrestartLayer* prestart() const { return find<PrestartLayer>(battle_); }
    // Starts the battle through its pre-start pop-up's start button.
    void startBattle() {
        ASSERT_NE(prestart(), nullptr);
        tap(prestart(), PrestartLayer::kStartTag);
    }

    void TearDown() override {
        engine::Director::shared().reset();
        engine::SpriteFrameCache::shared().clear();
        engine::TextureCache::shared().clear();
        DBUtil::closeDB();
        DBPATH.clear();
        engine::SettingsStore::resetShared();
    }

    static CGlobalData* data() { return CGlobalData::getSingleton(); }
    static UserInfoBean* user() { return CGlobalData::shareUserInfo(); }
    static engine::Director& director() { return engine::Director::shared(); }
    static void step(int frames = 1) { engine::Director::shared().stepFrames(frames); }

    // Pauses the director and adds the pop-up to the battle, as the battle layer does.
    template <class T>
    T* show(T* popup, int zOrder, int tag = engine::Node::kNoTag) {
        director().pause();
        battle_->addChild(popup, zOrder, tag);
        return popup;
    }

    // Taps the centre of the menu item tagged `tag` under `root` and runs the frame that
    // delivers the tap.
    static void tap(engine::Node* root, int tag) {
        engine::MenuItem* item = find<engine::MenuItem>(
            root, [tag](engine::MenuItem* item) { return item->tag() == tag; });
        ASSERT_NE(item, nullptr) << "no menu item tagged " << tag;
        const engine::Size size = item->contentSize();
        director().injectTap(
            item->convertToWorldSpace(engine::Point{size.width / 2, size.height / 2}));
        step();
    }

    // Every node of type T under root (root included) that `match` accepts, in tree order.
    template <class T>
    static std::vector<T*> findAll(engine::Node* root, const std::function<bool(T*)>& match = {}) {
        std::vector<T*> found;
        collect<T>(root, match, found);
        return found;
    }
    template <class T>
    static T* find(engine::Node* root, const std::function<bool(T*)>& match = {}) {
        std::vector<T*> found = findAll<T>(root, match);
        return found.empty() ? nullptr : found.front();
    }
    static std::vector<engine::Sprite*> spritesShowing(engine::Node* root,
                                                       const std::string& picture) {
        return findAll<engine::Sprite>(
            root, [&](engine::Sprite* sprite) { return sprite->displayedFrameName() == picture; });
    }
    // The text of the label beside the picture, or "" when there is none.
    static std::string figureBeside(engine::Node* root, const std::string& picture) {
        std::vector<engine::Sprite*> pictures = spritesShowing(root, picture);
        if (pictures.size() != 1) {
            return "";
        }
        auto* label = find<engine::BitmapLabel>(pictures.front());
        return label ? label->string() : "";
    }

    // From now on the save file refuses every change of the player's record.
    static void refuseRecordUpdates() {
        auto lock = DBUtil::lockStore();
        ASSERT_EQ(
            DBUtil::execSql(std::string("CREATE TRIGGER refuse BEFORE UPDATE ON ") +
                            schema::kUserInfoTable + " BEGIN SELECT RAISE(ABORT, 'refused'); END"),
            0);
    }
    // The player's record as the save file holds it.
    static UserInfoBean storedRecord() {
        UserInfoBean bean;
        EXPECT_EQ(DBUtil::getUserInfoFromDB(&bean), 0);
        return bean;
    }

    static int errorsFrom(const engine::testing::LogCapture& log, const std::string& tag) {
        int n = 0;
        for (const auto& line : log.lines()) {
            n += line.level == engine::LogLevel::Error && line.tag == tag;
        }
        return n;
    }

    int clicks() const { return audio_->count(engine::AudioOp::PlayEffect, "sounds/Click_01.ogg"); }

    engine::testing::TempFolder folder_;
    CGameLayer* battle_ = nullptr;
    engine::RecordingAudioBackend* audio_ = nullptr;

private:
    template <class T>
    static void collect(engine::Node* node, const std::function<bool(T*)>& match,
                        std::vector<T*>& found) {
        if (auto* typed = dynamic_cast<T*>(node); typed && (!match || match(typed))) {
            found.push_back(typed);
        }
        for (engine::Node* child : node->children()) {
            collect<T>(child, match, found);
        }
    }
};
