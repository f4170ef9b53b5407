// The menus' own sheets (the main menu's and the level selection's) leave memory while a battle
// runs and come back with the screens that draw them, which look as they did before the battle;
// the battle's pictures leave once the main menu has replaced it.
#include <string>

#include "battle/game_layer.h"
#include "engine/render/frame_image.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/support/log_capture.h"
#include "frontend/level_select.h"
#include "frontend/main_view.h"
#include "support/game_fixture.h"

namespace {

constexpr const char* kMainMenuSheet = "mainView/MainView.png";
constexpr const char* kLevelSheet = "level/LevelSelect.png";
struct SheetFrame {
    const char* frame;  // a frame that the sheet's screens draw
    const char* texture;
};
constexpr SheetFrame kSheetFrames[] = {{"upgPage_BG.png", kMainMenuSheet},
                                       {"gold_bgBar.png", kMainMenuSheet},
                                       {"levelText_01.png", kLevelSheet},
                                       {"levelBtn_bg.png", kLevelSheet}};
constexpr const char* kBattleBackgrounds[] = {"gameLayerBg.jpg",  "gameLayerBg0.jpg",
                                              "gameLayerBg1.jpg", "gameLayerBg2.jpg",
                                              "gameLayerBg3.jpg", "gameLayerBg4.jpg"};

class MenuSheets : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        drawFrames();
    }

    // The sheet's frames in the frame cache and its picture in memory, or neither.
    static void expectSheet(const char* texture, bool loaded) {
        SCOPED_TRACE(texture);
        EXPECT_EQ(engine::TextureCache::shared().find(texture) != nullptr, loaded);
        for (const SheetFrame& entry : kSheetFrames) {
            if (entry.texture == texture) {
                EXPECT_EQ(engine::SpriteFrameCache::shared().frameByName(entry.frame) != nullptr,
                          loaded)
                    << entry.frame;
            }
        }
    }
    static int battleBackgroundsCached() {
        int cached = 0;
        for (const char* picture : kBattleBackgrounds) {
            cached += engine::TextureCache::shared().find(picture) != nullptr ? 1 : 0;
        }
        return cached;
    }
    static int pixelsApart(const engine::FrameImage& a, const engine::FrameImage& b) {
        if (a.width != b.width || a.height != b.height) {
            return -1;
        }
        int apart = 0;
        for (size_t i = 0; i < a.argb.size(); ++i) {
            apart += a.argb[i] != b.argb[i] ? 1 : 0;
        }
        return apart;
    }
    static void openLevelSelection() {
        tapItem(findButton("taskMode_Normal.png"));
        advanceFrames();
        ASSERT_TRUE(showing<LevelSelect>());
    }
};

TEST_F(MenuSheets, ABattleLetsThemGoAndTheMenusAfterItDrawAsBefore) {
    engine::testing::LogCapture log;
    openMainMenu();
    const engine::FrameImage menuBefore = lastFrame();
    openLevelSelection();
    const engine::FrameImage levelsBefore = lastFrame();
    expectSheet(kMainMenuSheet, true);
    expectSheet(kLevelSheet, true);

    tap({240, 684});  // level 1, at the top of the list's first view
    advanceFrames();
    ASSERT_NE(findByType<CGameLayer>(), nullptr);
    expectSheet(kMainMenuSheet, false);
    expectSheet(kLevelSheet, false);
    EXPECT_NE(engine::TextureCache::shared().find("level/Level_0.png"), nullptr)
        << "the bosses' bases stay";
    EXPECT_GT(battleBackgroundsCached(), 0);

    ASSERT_TRUE(tapItemShowing("UI/prestart/btn_star_play.png"));
    advanceSeconds(2);
    expectSheet(kMainMenuSheet, false);
    ASSERT_TRUE(tapMenuItem(g_GameLayer->hud().pauseButton));
    ASSERT_TRUE(tapMenuItem(g_GameLayer->hud().backMainItem));
    advanceFrames();
    ASSERT_TRUE(showing<MainView>());
    expectSheet(kMainMenuSheet, true);
    expectSheet(kLevelSheet, false);  // it comes back with the level selection
    EXPECT_EQ(battleBackgroundsCached(), 0) << "the battle has gone, and its pictures with it";
    EXPECT_EQ(pixelsApart(lastFrame(), menuBefore), 0);

    openLevelSelection();
    expectSheet(kLevelSheet, true);
    EXPECT_EQ(pixelsApart(lastFrame(), levelsBefore), 0);
    for (const engine::testing::LogCapture::Line& line : log.lines()) {
        EXPECT_EQ(line.text.find("no frame named"), std::string::npos) << line.text;
    }
}

}  // namespace
