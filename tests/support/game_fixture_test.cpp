// The shared game fixture drives the real engine the way the game's tests will: these check
// that what it sets up and what its hands do arrive where a player's would.
#include "support/game_fixture.h"

#include <stdlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/platform/file_utils.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/layer.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "sound/global.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/user_info_bean.h"
#include "upload/connect.h"
#include "upload/upload_workers.h"

namespace {

// A layer that notes the input it gets.
class InputLayer : public engine::Layer {
public:
    static InputLayer* create() { return engine::createAutoReleased<InputLayer>(); }
    bool init() override {
        if (!Layer::init()) {
            return false;
        }
        // Touches, tilt and the back key are switched on separately; the input test below needs
        // all three to reach this layer.
        registerForTouches(0, true);
        setTiltEnabled(true);
        setBackKeyEnabled(true);
        return true;
    }
    bool onTouchBegan(const engine::Touch& touch) override {
        // The comma notes the touch and then returns true, which accepts it, so that its moves and
        // its end come to this layer too.
        return note("began", touch.location), true;
    }
    void onTouchMoved(const engine::Touch& touch) override { note("moved", touch.location); }
    void onTouchEnded(const engine::Touch& touch) override { note("ended", touch.location); }
    void onTilt(const engine::Acceleration& a) override {
        note("tilt", {static_cast<float>(a.x), static_cast<float>(a.y)});
    }
    // The empty point prints as zeros, which is why the input test expects "back 0,0".
    void onBackKey() override { note("back", {}); }

    std::vector<std::string> seen;

private:
    void note(const char* what, engine::Point at) {
        char text[64];
        // %g leaves out trailing zeros, so 100 prints as "100" and 0.25 as "0.25"; the expected
        // texts below rely on that. A longer text would be cut to the buffer, not written past it.
        std::snprintf(text, sizeof text, "%s %g,%g", what, at.x, at.y);
        seen.push_back(text);
    }
};

class GameFixtureTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        scene_ = engine::Scene::create();
        layer_ = InputLayer::create();
        // The layer is attached before the scene runs, so it enters with the scene in the one
        // frame that runScene() steps.
        scene_->addChild(layer_);
        runScene(scene_);
    }

    engine::MenuItem* addButton(int tag, engine::Point at, int* taps) {
        // The callback keeps the bare pointer, so the counter must live for as long as the button
        // can still be tapped.
        engine::MenuItem* item = engine::MenuItem::create([taps](engine::Node*) { ++*taps; });
        item->setContentSize(engine::Size{80, 40});
        item->setPosition(at);
        item->setTag(tag);
        engine::Menu* menu = engine::Menu::create({item});
        // With the menu at the origin, `at` is also the button's place on the screen, as long as
        // the layer itself is not moved.
        menu->setPosition(0, 0);
        layer_->addChild(menu, 1);
        return item;
    }

    static constexpr int kPlay = 1;
    static constexpr int kHelp = 2;
    engine::Scene* scene_ = nullptr;
    InputLayer* layer_ = nullptr;
};

TEST_F(GameFixtureTest, StartsFromAFreshInstallWithTheGamesScreen) {
    EXPECT_TRUE(engine::FileUtils::fileExists(dataFolder() + "vorLenk_test.db"));
    UserInfoBean user;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&user), 0);
    EXPECT_EQ(user.getgoldValue(), 40);  // the first-run record
    EXPECT_EQ(director().winSize().width, 480);
    EXPECT_EQ(director().winSize().height, 800);
    EXPECT_FLOAT_EQ(director().frameInterval(), 1.0f / 60.0f);
    EXPECT_EQ(runningScene(), scene_);
    // lrand48 starts from the fixture's seed.
    long first = lrand48();
    // Seeding again replays the sequence from its start. The two numbers agree only if nothing in
    // SetUp(), including the scene's first frame, drew from lrand48 after the seeding.
    srand48(kSeed);
    EXPECT_EQ(lrand48(), first);
}

TEST_F(GameFixtureTest, AdvancesWholeFrames) {
    // The count is compared with a starting value because SetUp() has already stepped a frame.
    std::uint64_t start = director().frameCount();
    advanceSeconds(1.0f);
    EXPECT_EQ(director().frameCount() - start, 60u);
    advanceFrames(3);
    EXPECT_EQ(director().frameCount() - start, 63u);
    int calls = 0;
    // The tenth check succeeds after nine frames, well inside the limit of 60. The next line
    // covers the other end: after 6 frames the condition still fails, and the result is false.
    EXPECT_TRUE(advanceUntil(1.0f, [&] { return ++calls == 10; }));
    EXPECT_FALSE(advanceUntil(0.1f, [] { return false; }));
}

TEST_F(GameFixtureTest, HandsReachTheLayerInDesignPoints) {
    // Two moves put the touch at 0.5 and 1.0 of the way, which is 150,200 and then 200,300. The up
    // event repeats the end point, so that place appears twice.
    drag({100, 100}, {200, 300}, 2);
    tilt(0.25f, -0.5f);
    pressBack();
    std::vector<std::string> expected = {"began 100,100", "moved 150,200",  "moved 200,300",
                                         "ended 200,300", "tilt 0.25,-0.5", "back 0,0"};
    EXPECT_EQ(layer_->seen, expected);
}

TEST_F(GameFixtureTest, TapsAMenuItemByItsNodeOrByWhatItIs) {
    int playTaps = 0;
    int helpTaps = 0;
    engine::MenuItem* play = addButton(kPlay, {240, 400}, &playTaps);
    addButton(kHelp, {240, 200}, &helpTaps);
    advanceFrames();

    // The two overloads are tried in turn: one is handed the node, the other finds its button by a
    // test on the tag. Each counter must reach exactly 1, which also shows that neither tap hit
    // the other button.
    EXPECT_TRUE(tapMenuItem(play));
    EXPECT_TRUE(tapMenuItem([](const engine::MenuItem& item) { return item.tag() == kHelp; }));
    EXPECT_EQ(playTaps, 1);
    EXPECT_EQ(helpTaps, 1);

    play->setVisible(false);  // a hidden button cannot be tapped
    EXPECT_FALSE(tapMenuItem(play));
    // The search passes over hidden items, so it ends with no match and sends no tap; the count
    // below stays at 1.
    EXPECT_FALSE(tapMenuItem([](const engine::MenuItem& item) { return item.tag() == kPlay; }));
    EXPECT_EQ(playTaps, 1);
}

TEST_F(GameFixtureTest, FindsNodesByTagAndByTypeAnywhereInTheTree) {
    engine::Node* holder = engine::Node::create();
    engine::Node* deep = engine::Node::create();
    // The third argument is the tag. The node tagged 77 sits two levels below the layer, so
    // finding it proves that the search goes deeper than direct children.
    holder->addChild(deep, 0, 77);
    layer_->addChild(holder, 0, 76);
    EXPECT_EQ(findByTag(77), deep);
    EXPECT_EQ(findAllByTag(76), std::vector<engine::Node*>{holder});
    EXPECT_EQ(findByTag(78), nullptr);
    EXPECT_EQ(findByType<InputLayer>(), layer_);
    // InputLayer derives from Layer and is matched through its base type; the plain nodes added
    // above are not counted.
    EXPECT_EQ(findAllByType<engine::Layer>().size(), 1u);
}

TEST_F(GameFixtureTest, BackgroundStopsTheFrameLoopUntilTheForeground) {
    goToBackground();
    EXPECT_FALSE(director().isAnimating());
    comeToForeground();
    EXPECT_TRUE(director().isAnimating());
}

TEST_F(GameFixtureTest, DrawsFramesOnlyWhenAsked) {
    // No screen has been opened yet, so the picture is empty rather than an error.
    EXPECT_TRUE(lastFrame().empty());
    layer_->addChild(engine::ColourLayer::create(engine::Rgba{200, 40, 40, 255}));
    drawFrames();
    // drawFrames() only connects the renderer; a frame has to be stepped before there is a picture
    // to read.
    advanceFrames();
    engine::FrameImage frame = lastFrame();
    ASSERT_EQ(frame.width, 480);
    ASSERT_EQ(frame.height, 800);
    // The layer's colour is opaque, so the red value must come back unmixed at the middle of the
    // frame.
    EXPECT_EQ(frame.at(240, 400).r, 200);
}

// All the tests of a binary share one process: what one leaves in the process-wide objects must
// be gone when the next begins.
TEST_F(GameFixtureTest, WhatATestLeavesInTheProcessIsGoneForTheNext) {
    // This has to be a copy: dataFolder() returns a reference to a member that the second SetUp()
    // overwrites, and the comparison below would then be between equal strings.
    const std::string firstFolder = dataFolder();
    CGlobalData* state = CGlobalData::getSingleton();
    state->addScore(500);
    state->setLevelClear(true);
    state->resetEndlessData();
    CGlobalData::shareUserInfo()->updategoldValue(900);
    loadLikeStartScreen();
    engine::AudioEngine::shared().setEffectsVolume(0.25f);
    // This leaves the upload workers stopping, the state that TearDown() must undo for the last
    // check.
    Connect::stopUpload();

    // Calling the pair by hand plays the change from one test to the next inside a single test.
    // gtest calls TearDown() once more at the end, so the fixture has to stand being set up again.
    TearDown();
    SetUp();

    EXPECT_NE(dataFolder(), firstFolder);
    // The old save file is gone because its temporary folder was removed with everything in it.
    EXPECT_FALSE(engine::FileUtils::fileExists(firstFolder + "vorLenk_test.db"));
    // The singleton is fetched again because the shared state was reset in between; the earlier
    // pointer must not be used from here on.
    CGlobalData* fresh = CGlobalData::getSingleton();
    EXPECT_EQ(fresh->getCurScore(), 0);
    EXPECT_FALSE(fresh->isLevelClear());
    EXPECT_EQ(fresh->getEndlessNum(), 0);
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 40) << "read from the new save file";
    // SetUp() does not make the screen facts or load any sheets; a test gets them only by asking,
    // as loadLikeStartScreen() did above. So both must be empty here.
    EXPECT_EQ(Global::g_Global, nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::shared().size(), 0u);
    EXPECT_FLOAT_EQ(engine::AudioEngine::shared().effectsVolume(), 1.0f);
    EXPECT_FALSE(upload::UploadWorkers::shared().stopping());
}

}  // namespace
