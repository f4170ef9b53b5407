/*
 * Drives the sample scene's music switch, volume slider and picture strip with injected touches,
 * and reads the effect from the controls and from a recording audio backend. Touches wait in the
 * director's queue until a step, so nothing may be checked before one has run. The fixture sets
 * the writable folder and the backend before building the scene, because the scene puts its music
 * file there and starts playing on its own. Controls are found by type, so the tests depend on
 * which one comes first in the tree.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_backend.h"
#include "engine/platform/file_utils.h"
#include "engine/sample/sample_scene.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle_menu_item.h"

// The sample scene's controls, driven through the director's input queue as the window and the
// launcher's scripts drive them.
namespace engine {
namespace {

namespace fs = std::filesystem;

// Depth first, the node itself before its children, so the first match in child order wins and
// derived types match too; null when there is none. `node` must not be null.
template <class T>
T* findIn(Node* node) {
    if (auto* found = dynamic_cast<T*>(node)) {
        return found;
    }
    for (Node* child : node->children()) {
        if (T* found = findIn<T>(child)) {
            return found;
        }
    }
    return nullptr;
}

class SampleControlsTest : public ::testing::Test {
protected:
    SampleControlsTest() {
        // The process id keeps test programs running at the same time out of each other's files.
        folder_ = fs::temp_directory_path() / ("sample_controls_" + std::to_string(::getpid()));
        FileUtils::setWritablePath(folder_.string());
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move; the engine owns the backend from then on and this pointer only
        // borrows it.
        audio_ = backend.get();
        AudioEngine::shared().installBackend(std::move(backend));
        Director::shared().reset();
        Director::shared().runWithScene(sample::createSampleScene());
        step();
        scene_ = Director::shared().runningScene();
    }
    ~SampleControlsTest() override {
        Director::shared().reset();
        fs::remove_all(folder_);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Director::shared().step(1.0f / 60.0f);
        }
    }
    void tap(Point at) {
        Director::shared().injectTap(at);
        step();
    }
    static Point centreOf(Node* node) {
        Size size = node->contentSize();
        return node->convertToWorldSpace(Point{size.width / 2, size.height / 2});
    }

    fs::path folder_;
    RecordingAudioBackend* audio_ = nullptr;
    Scene* scene_ = nullptr;
};

TEST_F(SampleControlsTest, MusicStartsLoopingAtTheSlidersVolume) {
    ASSERT_NE(scene_, nullptr);
    std::string loop = (folder_ / "sample" / "sample_loop.wav").string();
    EXPECT_EQ(audio_->count(AudioOp::PlayMusic, loop), 1);
    ASSERT_FALSE(audio_->calls().empty());
    EXPECT_TRUE(audio_->calls().back().loop);
    EXPECT_FLOAT_EQ(audio_->calls().back().volume, findIn<Slider>(scene_)->value());
    EXPECT_TRUE(fs::exists(loop));
}

TEST_F(SampleControlsTest, TheMusicSwitchStopsAndRestartsTheMusicWithAClick) {
    auto* music = findIn<ToggleMenuItem>(scene_);
    ASSERT_NE(music, nullptr);
    // Forgets the start-up calls, so the counts below come from the taps alone.
    audio_->clear();
    tap(centreOf(music));
    EXPECT_EQ(music->selectedIndex(), 1u);
    EXPECT_EQ(audio_->count(AudioOp::StopMusic), 1);
    EXPECT_EQ(audio_->count(AudioOp::PlayEffect), 1);
    tap(centreOf(music));
    EXPECT_EQ(music->selectedIndex(), 0u);
    EXPECT_EQ(audio_->count(AudioOp::PlayMusic), 1);
}

TEST_F(SampleControlsTest, DraggingTheSliderSetsBothVolumes) {
    auto* slider = findIn<Slider>(scene_);
    ASSERT_NE(slider, nullptr);
    Point left = slider->convertToWorldSpace(Point{0, slider->contentSize().height / 2});
    // All three events are handled in order within one step; the finger ends at a quarter of the
    // width, which must read as 0.25.
    Director::shared().injectTouchDown(left + Point{slider->contentSize().width * 0.5f, 0});
    Director::shared().injectTouchMove(left + Point{slider->contentSize().width * 0.25f, 0});
    Director::shared().injectTouchUp(left + Point{slider->contentSize().width * 0.25f, 0});
    step();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::shared().backgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::shared().effectsVolume(), 0.25f);
}

TEST_F(SampleControlsTest, TheStripScrollsSidewaysAndItsPicturesTakeTaps) {
    auto* strip = findIn<ScrollView>(scene_);
    ASSERT_NE(strip, nullptr);
    Point middle = centreOf(strip);
    audio_->clear();
    Director::shared().injectTouchDown(middle);
    step();
    for (int i = 1; i <= 3; ++i) {
        // The 5-unit drift upwards must not scroll the strip vertically.
        Director::shared().injectTouchMove(middle + Point{-50.0f * i, 5});
        step();
    }
    Director::shared().injectTouchUp(middle + Point{-150, 5});
    // Two seconds for any glide to settle; a limit of -100 rather than -150 leaves room for where
    // the strip comes to rest.
    step(120);
    EXPECT_LT(strip->contentOffset().x, -100.0f);
    EXPECT_EQ(strip->contentOffset().y, 0.0f);

    EXPECT_EQ(audio_->count(AudioOp::PlayEffect), 0);  // a drag that ended on a picture

    auto* picture = findIn<MenuItem>(strip);
    ASSERT_NE(picture, nullptr);
    // Back to the start, undoing the drag, so the first picture's centre can be tapped.
    strip->setContentOffset(Point{0, 0});
    audio_->clear();
    tap(centreOf(picture));
    EXPECT_EQ(audio_->count(AudioOp::PlayEffect), 1);
}

}  // namespace
}  // namespace engine
