#include "frontend/support/front_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "engine/audio/audio_engine.h"
#include "engine/base/auto_release_pool.h"
#include "engine/platform/file_utils.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/sprites/sprite.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/global.h"
#include "frontend/main_ui_scene.h"
#include "frontend/start_scene.h"
#include "store/connect.h"
#include "store/db_util.h"
#include "vorlenk/build_config.h"

void FrontTest::SetUp() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vorlenk-front-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::FileUtils::setWritablePath(folder_);
    engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
    engine::SettingsStore::resetShared();
    DBUtil::closeDB();
    DBPATH.clear();
    srand48(20240501);
    engine::Director::shared().reset();
    engine::Director::shared().setDesignSize(engine::Size{480, 800});
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    audio_ = backend.get();
    engine::AudioEngine::shared().installBackend(std::move(backend));
}

void FrontTest::TearDown() {
    Connect::stopUpload();
    engine::Director::shared().reset();
    DBUtil::closeDB();
    DBPATH.clear();
    engine::SettingsStore::resetShared();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void FrontTest::createFirstRunSave() {
    DBUtil::initDB();
}

void FrontTest::loadLikeStartScreen() {
    Global::shareGlobal();
    engine::SpriteFrameCache::shared().addSheets(StartScene::gameSheets());
}

void FrontTest::runScene(engine::Scene* scene) {
    engine::Director::shared().runWithScene(scene);
    step();
}

void FrontTest::openMainMenu() {
    createFirstRunSave();
    loadLikeStartScreen();
    runScene(CMainUIScene::scene());
}

void FrontTest::step(int frames) {
    engine::Director::shared().stepFrames(frames, kFrame);
}

void FrontTest::advance(float seconds) {
    step(static_cast<int>(seconds * 60.0f + 0.5f));
}

void FrontTest::tap(engine::Point at) {
    engine::Director::shared().injectTap(at);
    step();
}

void FrontTest::drag(engine::Point from, engine::Point to, int steps) {
    engine::Director& director = engine::Director::shared();
    director.injectTouchDown(from);
    step();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        director.injectTouchMove(from + (to - from) * t);
        step();
    }
    director.injectTouchUp(to);
    step();
}

void FrontTest::tapItem(const engine::MenuItem* item) {
    ASSERT_NE(item, nullptr);
    const engine::Size size = item->contentSize();
    tap(item->convertToWorldSpace(engine::Point{size.width / 2, size.height / 2}));
}

void FrontTest::pressBack() {
    engine::Director::shared().injectBackKey();
    step();
}

std::vector<engine::Node*> FrontTest::findAll(
    const std::function<bool(engine::Node*)>& test) const {
    std::vector<engine::Node*> found;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (test(node)) {
            found.push_back(node);
        }
        for (engine::Node* child : node->children()) {
            walk(child);
        }
    };
    if (engine::Scene* scene = running()) {
        walk(scene);
    }
    return found;
}

engine::Node* FrontTest::findFrame(const std::string& frameName) const {
    std::vector<engine::Node*> found = findAll([&](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->displayedFrameName() == frameName;
    });
    return found.empty() ? nullptr : found.front();
}

engine::MenuItem* FrontTest::findButton(const std::string& frameName) const {
    std::vector<engine::Node*> found = findAll([&](engine::Node* node) {
        auto* item = dynamic_cast<engine::SpriteMenuItem*>(node);
        auto* picture = item ? dynamic_cast<engine::Sprite*>(item->normalImage()) : nullptr;
        return picture && picture->displayedFrameName() == frameName;
    });
    return found.empty() ? nullptr : dynamic_cast<engine::MenuItem*>(found.front());
}

void FrontTest::refuseUpdatesOf(const std::string& table) {
    ASSERT_EQ(DBUtil::execSql("create trigger refuse_" + table + " before update on " + table +
                              " begin select raise(abort, 'refused'); end;"),
              0);
}

int FrontTest::clicks() const {
    return audio_->count(engine::AudioOp::PlayEffect, "sounds/Click_01.ogg");
}
