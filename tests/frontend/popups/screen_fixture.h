#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/game_layer.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_backend.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/storage/settings_store.h"
#include "engine/support/log_capture.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/app_delegate.h"
#include "frontend/prestart_layer.h"
#include "frontend/start_scene.h"
#include "sound/global.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/schema.h"
#include "store/user_info_bean.h"
#include "support/game_fixture.h"
#include "vorlenk/build_config.h"

// Names parameterised tests by their case's `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// A fresh install as the main menu leaves it for the screens after it: the player's record and
// the plane list loaded from the first-run save file, the game state built, the screen facts and
// the start screen's and the main menu's sheets, a recording audio backend, and a running empty
// scene.
class ScreenTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo()), 0);
        DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
        data()->loadProData();
        data()->resetLevelScore();

        Global::shareGlobal();
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
        frames.addSheets(StartScene::gameSheets());
        // Global adds the level selection's sheet only once a process, and the main menu its own.
        frames.addSpriteFrames("level/LevelSelect.plist", "level/LevelSelect.png");
        frames.addSpriteFrames("mainView/MainView.plist", "mainView/MainView.png");
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio_ = backend.get();
        engine::AudioEngine::shared().installBackend(std::move(backend));

        scene_ = engine::Scene::create();
        runScene(scene_);
    }

    void TearDown() override {
        GameFixture::TearDown();
        engine::SpriteFrameCache::shared().clear();
        engine::TextureCache::shared().clear();
    }

    static CGlobalData* data() { return CGlobalData::getSingleton(); }
    static UserInfoBean* user() { return CGlobalData::shareUserInfo(); }

    // Taps the menu item tagged `tag` under `root`.
    static void tapItem(engine::Node* root, int tag) {
        engine::MenuItem* item = find<engine::MenuItem>(
            root, [tag](engine::MenuItem* item) { return item->tag() == tag; });
        ASSERT_NE(item, nullptr) << "no menu item tagged " << tag;
        ASSERT_TRUE(tapMenuItem(item)) << "the item tagged " << tag << " is not shown";
    }

    static void tapOn(engine::MenuItem* item) {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tapMenuItem(item)) << "the item is not shown";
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
    // The buttons under root whose picture is the frame, in tree order.
    static std::vector<engine::SpriteMenuItem*> buttonsShowing(engine::Node* root,
                                                               const std::string& frame) {
        return findAll<engine::SpriteMenuItem>(root, [&](engine::SpriteMenuItem* item) {
            auto* picture = dynamic_cast<engine::Sprite*>(item->normalImage());
            return picture && picture->displayedFrameName() == frame;
        });
    }

    // The text of the label on the picture, or "" when there is none.
    static std::string figureBeside(engine::Node* root, const std::string& picture) {
        std::vector<engine::Sprite*> pictures = spritesShowing(root, picture);
        if (pictures.size() != 1) {
            return "";
        }
        auto* label = find<engine::BitmapLabel>(pictures.front());
        return label ? label->string() : "";
    }
    // The running scene's layer, or null.
    static engine::Node* runningLayer() {
        engine::Scene* scene = runningScene();
        return scene && !scene->children().empty() ? scene->children().front() : nullptr;
    }

    template <class T>
    static bool showing() {
        return dynamic_cast<T*>(runningLayer()) != nullptr;
    }

    // From now on the save file refuses every change of the player's record.
    static void refuseRecordUpdates() {
        auto lock = DBUtil::lockStore();
        ASSERT_EQ(
            DBUtil::execSql(std::string("CREATE TRIGGER refuse BEFORE UPDATE ON ") +
                            schema::kUserInfoTable + " BEGIN SELECT RAISE(ABORT, 'refused'); END"),
            0);
    }
    // The settings as the settings file holds them, read again as at the next start of the app.
    static engine::SettingsStore& storedSettings() {
        engine::SettingsStore::resetShared();
        AppDelegate::applyEngineSettings();
        return engine::SettingsStore::shared();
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

    // build/screenshots, beside the generated art of the build tree.
    static std::string screenshotFolder() {
        const std::filesystem::path folder =
            std::filesystem::path(vorlenk::build::kBuildAssetDir).parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        return folder.string();
    }

    // Saves a picture of the running scene as `name`.png in the screenshot folder for people to
    // look at, and checks that each button under `root` that can be tapped is drawn where its
    // tap lands: the frame differs there from one drawn without `root`.
    void saveAndCheckButtons(engine::Node* root, const std::string& name) {
        drawFrames();
        advanceFrames();
        const engine::FrameImage shown = lastFrame();
        ASSERT_TRUE(shown.savePng(screenshotFolder() + "/" + name + ".png"));
        root->setVisible(false);
        advanceFrames();
        const engine::FrameImage hidden = lastFrame();
        root->setVisible(true);

        const engine::Size window = director().winSize();
        for (engine::MenuItem* item : findAll<engine::MenuItem>(root, [](engine::MenuItem* i) {
                 return i->isVisibleInTree() && i->isEnabled();
             })) {
            const engine::Size size = item->contentSize();
            const engine::Point centre =
                item->convertToWorldSpace(engine::Point{size.width / 2, size.height / 2});
            ASSERT_TRUE(centre.x >= 0 && centre.x < window.width && centre.y >= 0 &&
                        centre.y < window.height)
                << name << ": button " << item->tag() << " lies off the screen";
            const int x = static_cast<int>(centre.x);
            const int y = static_cast<int>(window.height - centre.y);
            EXPECT_NE(shown.at(x, y), hidden.at(x, y))
                << name << ": button " << item->tag() << " is not drawn at its tap point";
        }
    }

    engine::Scene* scene_ = nullptr;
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

// A running battle (started through its own pre-start pop-up), over which a test adds the
// pop-up it drives.
class PopupTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        openBattle();
        startBattle();
        audio_->clear();
    }

    // A new battle of the current level in place of the last one, shown with its own pre-start
    // pop-up open.
    void openBattle() {
        engine::RefPtr<CGameLayer> last(battle_);
        battle_ = CGameLayer::create();
        scene_->addChild(battle_);
        if (last) {
            scene_->removeChild(last.get());
        }
        advanceFrames();
    }
    // The battle's pre-start pop-up while it is open, or null.
    PrestartLayer* prestart() const { return find<PrestartLayer>(battle_); }
    // Starts the battle through its pre-start pop-up's start button.
    void startBattle() {
        ASSERT_NE(prestart(), nullptr);
        tapItem(prestart(), PrestartLayer::kStartTag);
    }

    // Pauses the director and adds the pop-up to the battle, as the battle layer does.
    template <class T>
    T* show(T* popup, int zOrder, int tag = engine::Node::kNoTag) {
        director().pause();
        battle_->addChild(popup, zOrder, tag);
        return popup;
    }

    CGameLayer* battle_ = nullptr;
};
