// The render device hands SDL only what lands on the picture (pictures wholly off the output
// dropped, unstretched copies cut to it, turned and stretched ones drawn from copies made once):
// a battle at its busiest must look exactly as it does when every picture is handed over whole.

#include <memory>
#include <string>

#include "battle/game_layer.h"
#include "engine/render/screen.h"
#include "engine/sprites/scene_renderer.h"
#include "support/battle_fixture.h"

namespace {

// The output at the design size, and at the launcher's default window size on a 1280 x 1024
// display, where every picture is stretched.
class ClippedDrawing : public BattleFixture,
                       public ::testing::WithParamInterface<engine::PixelSize> {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        screen = engine::Screen::open(
            {.headless = true, .windowWidth = GetParam().width, .windowHeight = GetParam().height});
        ASSERT_NE(screen, nullptr);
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

INSTANTIATE_TEST_SUITE_P(Outputs, ClippedDrawing,
                         ::testing::Values(engine::PixelSize{480, 800},
                                           engine::PixelSize{614, 1024}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
