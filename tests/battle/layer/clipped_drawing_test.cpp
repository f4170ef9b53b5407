// The render device hands SDL only what lands on the picture (pictures wholly off the output
// dropped, unstretched copies cut to it, turned and stretched ones drawn from copies made once):
// a battle at its busiest must look exactly as it does when every picture is handed over whole.

#include <memory>
#include <string>
#include <tuple>

#include "battle/game_layer.h"
#include "engine/render/screen.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/scene_renderer.h"
#include "support/battle_fixture.h"

namespace {

// The output at the design size, and at the launcher's default window size on a 1280 x 1024
// display, where every picture is stretched.
// Both with the device blending ready pictures itself and with SDL blending everything.
class ClippedDrawing : public BattleFixture,
                       public ::testing::WithParamInterface<std::tuple<engine::PixelSize, bool>> {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        const engine::PixelSize output = std::get<0>(GetParam());
        screen = engine::Screen::open(
            {.headless = true, .windowWidth = output.width, .windowHeight = output.height});
        ASSERT_NE(screen, nullptr);
        screen->device().setBlendsItselfWhereItCan(std::get<1>(GetParam()));
        renderer = std::make_unique<engine::SceneRenderer>(*screen);
    }
    void TearDown() override {
        director().setFrameRenderer(nullptr);
        screen->device().setClipToOutput(true);
        BattleFixture::TearDown();
    }
    // The battle drawn as it plays for `frames` frames with clipping, so that the last frame
    // draws from copies made in earlier ones (where a moving picture's size, angle and centre
    // differed in their last bits); then, paused, that same frame drawn with every picture
    // handed over whole.
    std::pair<engine::FrameImage, engine::FrameImage> drawBothWays(int frames) {
        director().setFrameRenderer(renderer.get());
        screen->device().setClipToOutput(true);
        for (int frame = 0; frame < frames; ++frame) {
            keepPlaneAlive();
            advanceFrames();
        }
        engine::FrameImage clipped = screen->capture();
        director().pause();
        screen->device().setClipToOutput(false);
        advanceFrames();
        engine::FrameImage whole = screen->capture();
        director().setFrameRenderer(nullptr);
        director().resume();
        return {clipped, whole};
    }
    std::unique_ptr<engine::Screen> screen;
    std::unique_ptr<engine::SceneRenderer> renderer;
};

}  // namespace

// Level 15 has the densest waves; every parked high cloud, the low clouds drifting in and out
// and the pictures crossing the edges are in these frames.
TEST_P(ClippedDrawing, BusiestLevelLooksTheSameWithAndWithoutClipping) {
    ASSERT_NE(startBattle(15), nullptr);
    int compared = 0;
    constexpr int kDrawnFrames = 12;  // a copy is made the second frame a picture is seen alike
    for (int second = 0; second < 120 && layer(); ++second) {
        const bool compare = second % 3 == 0;
        for (int frame = 0; frame < 60 - (compare ? kDrawnFrames : 0); ++frame) {
            keepPlaneAlive();
            advanceFrames();
        }
        if (!compare) {
            continue;
        }
        auto [clipped, whole] = drawBothWays(kDrawnFrames);
        ASSERT_FALSE(clipped.empty());
        ASSERT_EQ(clipped.width, whole.width);
        ASSERT_EQ(clipped.height, whole.height);
        size_t differing = 0;
        for (size_t i = 0; i < clipped.argb.size(); ++i) {
            differing += clipped.argb[i] != whole.argb[i];
        }
        EXPECT_EQ(differing, 0u) << "at second " << second;
        ++compared;
    }
    EXPECT_GE(compared, 30);
}

// Level 15's background is larger than the screen and opaque: where the device blends itself,
// it draws it from its decoded pixels all through the battle, and the picture is held once,
// without an upload; where SDL blends everything, the upload is made for it.
TEST_P(ClippedDrawing, BackgroundIsHeldOnceWhereTheDeviceDrawsIt) {
    ASSERT_NE(startBattle(15), nullptr);
    director().setFrameRenderer(renderer.get());
    for (int frame = 0; frame < 10 * 60 && layer(); ++frame) {
        keepPlaneAlive();
        advanceFrames();
    }
    director().setFrameRenderer(nullptr);
    ASSERT_NE(layer(), nullptr);
    engine::TexturePtr background = engine::TextureCache::shared().find("gameLayerBg4.jpg");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->pixelsInMemory());
    EXPECT_EQ(background->uploaded(), !std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ClippedDrawing,
    ::testing::Combine(::testing::Values(engine::PixelSize{480, 800}, engine::PixelSize{614, 1024}),
                       ::testing::Bool()),
    [](const auto& info) {
        const engine::PixelSize output = std::get<0>(info.param);
        return std::to_string(output.width) + "x" + std::to_string(output.height) +
               (std::get<1>(info.param) ? "BlendedByTheDevice" : "BlendedBySdl");
    });
