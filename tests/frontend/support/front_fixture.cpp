/*
 * Prepares a front-end test and finds things on its screen. Set-up installs a recording audio
 * backend, from which button sounds are later counted, and the main menu is opened only after the
 * sheets are loaded. Look-ups by picture share one walk over the running scene's tree and return
 * the first match or null, and tapping a missing item fails the test.
 */
#include "frontend/support/front_fixture.h"

#include <memory>

#include "engine/audio/audio_engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/main_ui_scene.h"
#include "frontend/start_scene.h"
#include "sound/global.h"
#include "store/db_util.h"
#include "upload/connect.h"

void FrontTest::SetUp() {
    GameFixture::SetUp();
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The raw pointer is taken before the move empties the unique_ptr; from then on the audio
    // engine owns the backend and audio_ only borrows it.
    audio_ = backend.get();
    engine::AudioEngine::shared().installBackend(std::move(backend));
}

void FrontTest::TearDown() {
    Connect::stopUpload();  // the back key's uploads
    GameFixture::TearDown();
}

void FrontTest::loadLikeStartScreen() {
    Global::shareGlobal();
    engine::SpriteFrameCache::shared().addSheets(StartScene::gameSheets());
}

void FrontTest::openMainMenu() {
    loadLikeStartScreen();
    runScene(CMainUIScene::scene());
}

void FrontTest::tapItem(const engine::MenuItem* item) {
    ASSERT_TRUE(tapMenuItem(item)) << "no such button on the screen";
}

std::vector<engine::Node*> FrontTest::findAll(
    const std::function<bool(engine::Node*)>& test) const {
    // The pointers are borrowed from the scene, so look a node up again after a step that may
    // replace it.
    std::vector<engine::Node*> found;
    visitTree([&](engine::Node& node) {
        if (test(&node)) {
            found.push_back(&node);
        }
    });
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
        // Matches on the item's normal image but returns the item itself, ready for tapItem.
        auto* picture = item ? dynamic_cast<engine::Sprite*>(item->normalImage()) : nullptr;
        return picture && picture->displayedFrameName() == frameName;
    });
    return found.empty() ? nullptr : dynamic_cast<engine::MenuItem*>(found.front());
}

void FrontTest::refuseUpdatesOf(const std::string& table) {
    // The abort undoes the update, while inserts and deletes still go through. The trigger's name
    // includes the table's, so several tables can be refused in one test, but a second call for
    // the same table fails.
    ASSERT_EQ(DBUtil::execSql("create trigger refuse_" + table + " before update on " + table +
                              " begin select raise(abort, 'refused'); end;"),
              0);
}

int FrontTest::clicks() const {
    return audio_->count(engine::AudioOp::PlayEffect, "sounds/Click_01.ogg");
}
