// Each sprite boss drawn in its first fight: its parts where they belong, the right way up.
// The frames are saved as vorlenk-boss-N.png in the temporary folder, for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "boss_fixture.h"
#include "bosses/base_boss.h"
#include "bosses/boss_table.h"
#include "engine/render/screen.h"
#include "engine/sprites/scene_renderer.h"

namespace {

using BossPictures = BossFixture;

TEST_F(BossPictures, EachBossIsDrawnOverItsHitBoxInItsFirstFight) {
    auto screen = engine::Screen::open({.headless = true});
    ASSERT_NE(screen, nullptr);
    engine::SceneRenderer renderer(*screen);
    engine::Director::shared().setFrameRenderer(&renderer);
    for (int number : {2, 3, 4, 5, 6, 7}) {
        playLevel(number);
        BaseBoss* boss = addBoss(createBossByNumber(number));
        ASSERT_TRUE(advanceUntil(15.0f, [&] { return boss->isCheck(); })) << number;
        advanceFrames(20);
        const engine::Rect box = boss->getCurBoundbox();
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("vorlenk-boss-" + std::to_string(number) + ".png"))
                                     .string();
        EXPECT_TRUE(screen->saveScreenshot(path)) << path;
        // Design points have y up; the image's rows run down from the top.
        const engine::FrameImage image = screen->capture();
        const engine::Rgba centre =
            image.at(static_cast<int>(box.midX()), static_cast<int>(800 - box.midY()));
        EXPECT_NE(centre, (engine::Rgba{0, 0, 0, 255})) << number;
        layer_->removeAllChildren();
        advanceFrames();
    }
    engine::Director::shared().setFrameRenderer(nullptr);
}

}  // namespace
