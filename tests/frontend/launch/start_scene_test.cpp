// The start screen: what it does before its first frame, the 3.0 s wait and the 2.0 s fade into
// the main menu, and the wait held while the app is in the background.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite_frame_cache.h"
#include "engine/sprites/sprite.h"
#include "frontend/app_delegate.h"
#include "frontend/main_view.h"
#include "frontend/start_scene.h"
#include "sound/global.h"
#include "store/db_util.h"
#include "store/schema.h"
#include "support/game_fixture.h"

namespace {

using engine::AudioOp;

class StartSceneTest : public GameFixture {
protected:
    void SetUp() override {
        // The base fixture runs first because the data folder that savePath() builds on comes from
        // it. The database is closed before its file is removed, and removing a file that is not
        // there is no error.
        GameFixture::SetUp();
        // A fresh install: no save file yet.
        DBUtil::closeDB();
        DBPATH.clear();
        std::filesystem::remove(savePath());
    }
    std::string savePath() const { return dataFolder() + schema::kFileName; }
    // One bullet frame stands for all the game sheets: it is missing from the shared cache until
    // the start screen loads them.
    static bool sheetsLoaded() {
        return engine::SpriteFrameCache::shared().frameByName("Bullet_01_01.png") != nullptr;
    }
    bool atMainMenu() const { return findByType<MainView>() != nullptr; }
    bool atStartScreen() const { return findByType<StartScene>() != nullptr; }
};

TEST_F(StartSceneTest, NineSheetsInTheirOrder) {
    const std::vector<std::pair<std::string, std::string>> expected = {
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
    // Copied into pairs because they compare as whole values; the vector comparison then checks
    // the number, the paths and the order together.
    std::vector<std::pair<std::string, std::string>> sheets;
    for (const engine::SpriteFrameCache::Sheet& sheet : StartScene::gameSheets()) {
        sheets.emplace_back(sheet.plistPath, sheet.texturePath);
    }
    EXPECT_EQ(sheets, expected);
}

TEST_F(StartSceneTest, PreparesEverythingBeforeItsFirstFrame) {
    runScene(StartScene::scene());
    EXPECT_TRUE(std::filesystem::exists(savePath()));
    EXPECT_NE(initGameData, 0);
    // Filters the preloads out of all recorded calls and keeps their order, so the indexes below
    // are positions among preloads only.
    const std::vector<engine::AudioCall> preloads = [&] {
        std::vector<engine::AudioCall> found;
        for (const engine::AudioCall& call : audio()->calls()) {
            if (call.op == AudioOp::PreloadMusic || call.op == AudioOp::PreloadEffect) {
                found.push_back(call);
            }
        }
        return found;
    }();
    ASSERT_EQ(preloads.size(), 7u);
    EXPECT_EQ(preloads[0].file, "sounds/MainUI.ogg");
    EXPECT_EQ(preloads[2].file, "sounds/Click_01.ogg");
    EXPECT_NE(m_pCurCache->frameByName("levelBtn_bg.png"), nullptr) << "the level sheet";
    // The level sheet is in the cache by now, but the large set has to wait until the end of the
    // 3.0 s.
    EXPECT_FALSE(sheetsLoaded());

    // The first sprite found is taken as the splash; its box must start at the origin and cover
    // the whole 480 by 800 screen.
    const engine::Node* splash = findByType<engine::Sprite>();
    ASSERT_NE(splash, nullptr);
    const engine::Rect box = splash->boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 0);
    EXPECT_FLOAT_EQ(box.origin.y, 0);
    EXPECT_FLOAT_EQ(box.size.width, 480);
    EXPECT_FLOAT_EQ(box.size.height, 800);
}

TEST_F(StartSceneTest, WaitsThreeSecondsThenFadesTwoIntoTheMainMenu) {
    runScene(StartScene::scene());
    // The two steps bracket the wait: nothing may happen by 2.95 s, and the menu has to appear by
    // about 3.05 s.
    advanceSeconds(2.95f);
    EXPECT_FALSE(sheetsLoaded());
    EXPECT_TRUE(atStartScreen());
    ASSERT_TRUE(advanceUntil(0.1f, [&] { return atMainMenu(); }));
    EXPECT_TRUE(sheetsLoaded());
    // The menu can already be found while the fade is still running, so its presence alone does
    // not mean the change is complete.
    EXPECT_TRUE(director().isInTransition());
    // Counted from the moment the menu appeared: the fade still runs after 1.95 s and must be over
    // by about 2.05 s.
    advanceSeconds(1.95f);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_TRUE(advanceUntil(0.1f, [&] { return !director().isInTransition(); }));
    EXPECT_TRUE(atMainMenu());
}

TEST_F(StartSceneTest, WaitStopsInTheBackgroundAndGoesOnAfterwards) {
    AppDelegate app;  // its hooks pause and resume the music
    runScene(StartScene::scene());
    advanceSeconds(1.0f);
    goToBackground();
    EXPECT_EQ(audio()->count(AudioOp::PauseMusic), 1);
    // Far longer than the 2.0 s of waiting that are left, so a wait that ran on in the background
    // would have loaded the sheets.
    advanceSeconds(10.0f);
    EXPECT_FALSE(sheetsLoaded());
    comeToForeground();
    EXPECT_EQ(audio()->count(AudioOp::ResumeMusic), 1);
    // 1.0 s before the pause and 1.9 s after it make 2.9 s, just short of 3.0; the next 0.2 s
    // carry it past. A wait that began again would still have over a second to go.
    advanceSeconds(1.9f);
    EXPECT_FALSE(atMainMenu()) << "the wait went on from where it stopped";
    EXPECT_TRUE(advanceUntil(0.2f, [&] { return atMainMenu(); }));
}

}  // namespace
