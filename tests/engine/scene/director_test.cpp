/*
 * Drives the director frame by frame with step() and checks scene changes, pausing, fades, the
 * background state and drawing. Nodes write their enter, update, exit and destroy events into a
 * shared journal, and the tests compare or count its lines. Requests such as replaceScene,
 * popScene and end take effect in a later step, so most checks follow a step. Injected input
 * likewise waits for the next step. A recording renderer and a touch counting layer show what was
 * drawn and which input arrived.
 */
#include <gtest/gtest.h>

#include "engine/actions/interval_actions.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/application.h"
#include "engine/support/engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::JournalNode;

// Counts what the director draws.
class RecordingRenderer : public FrameRenderer {
public:
    void beginFrame() override { ++frames; }
    // Keeps the bare pointers, which the tests compare but do not follow, since a scene may be
    // gone by then.
    void drawScene(Scene& scene) override { scenes.push_back(&scene); }
    // Keeps just the alpha, which tells how dark the overlay was in that frame.
    void drawFade(Rgba colour) override { fades.push_back(colour.a); }
    void endFrame() override {}
    int frames = 0;
    std::vector<Scene*> scenes;
    std::vector<int> fades;
};

// A layer that claims every touch and counts them.
class TouchCountingLayer : public Layer {
public:
    // Counts first and then returns true. The claim matters: it is what lets the layer receive the
    // matching onTouchEnded.
    bool onTouchBegan(const Touch&) override { return ++began, true; }
    void onTouchEnded(const Touch&) override { ++ended; }
    void onBackKey() override { ++backKeys; }
    int began = 0, ended = 0, backKeys = 0;
};

class DirectorTest : public EngineTest {
protected:
    // A scene holding one journal node that counts its updates.
    Scene* journalScene(const std::string& name, JournalNode** nodeOut = nullptr) {
        Scene* scene = Scene::create();
        JournalNode* node = JournalNode::make(&journal_, name);
        // Makes the node write "<name> update" once in each frame that updates the scene, so
        // counting those lines counts frames.
        node->schedule(&JournalNode::tickUpdate);
        scene->addChild(node);
        if (nodeOut)
            *nodeOut = node;
        return scene;
    }
    // Matches whole lines, so "n update" is not found inside a longer entry.
    int count(const std::string& line) const {
        return static_cast<int>(std::count(journal_.begin(), journal_.end(), line));
    }
};

TEST_F(DirectorTest, AReplacementTakesEffectAtTheStartOfTheNextFrameEvenWhilePaused) {
    JournalNode* oldNode = nullptr;
    director().replaceScene(journalScene("old", &oldNode));
    step();
    // The flag lives in the fixture's map and outlives the node, so it can be read after the node
    // is destroyed.
    bool& oldGone = destroyed_["old"];
    oldNode->watchDestruction(&oldGone);

    journal_.clear();
    // Asked from inside a call-back of the old scene, like a menu button; the caller goes on.
    oldNode->whenUpdating = [&](JournalNode* self) {
        self->whenUpdating = nullptr;
        director().replaceScene(journalScene("new"));
        director().pause();
        self->note("still running after the request");
    };
    // This step runs the callback that asks for the change. The old scene must still be alive
    // afterwards, because its own code was running when the request came.
    step();
    EXPECT_TRUE(director().hasPendingSceneChange());
    EXPECT_FALSE(oldGone);
    // The change happens here although the director is paused. The pause carries over to the new
    // scene, which enters but does not update until resume.
    step();
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"old update", "old still running after the request",
                                        "old exit", "old cleanup", "old destroyed", "new enter"}))
        << "the old scene leaves before the new one enters, and nothing updates while paused";
    EXPECT_TRUE(director().isPaused());
    director().resume();
    step();
    EXPECT_EQ(count("new update"), 1);
}

TEST_F(DirectorTest, PauseIsAFlagAndFreezesUpdatesAndActionsButNotTheClockOfOtherFrames) {
    JournalNode* node = JournalNode::make(&journal_, "n");
    node->schedule(&JournalNode::tickUpdate);
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    scene()->addChild(node);
    step();  // first step of the move: time 0
    director().pause();
    director().pause();
    // None of these 30 frames may reach the node or its action.
    step(30);
    EXPECT_EQ(count("n update"), 1);
    EXPECT_EQ(node->position().x, 0) << "the move froze";
    director().resume();  // one resume undoes any number of pauses
    step(30);
    EXPECT_EQ(count("n update"), 31);
    // The 30 steps after the resume are half a second of a one second move, so half of the 60
    // units. Had the paused frames counted, the move would already be finished.
    EXPECT_NEAR(node->position().x, 30, 1e-3) << "the paused frames did not count";
    // A resume without a pause before it must not leave a negative count behind.
    director().resume();
    EXPECT_FALSE(director().isPaused());
}

TEST_F(DirectorTest, PushCoversAScenesInputAndTimeWithoutItsHooksAndPopUncoversIt) {
    JournalNode* below = nullptr;
    director().replaceScene(journalScene("below", &below));
    step();
    auto* layer = new TouchCountingLayer();
    layer->init();
    layer->autoRelease();
    below->parent()->addChild(layer);
    // The layer takes both touches and the back key, so the test can see whether covering its
    // scene cuts off each kind of input.
    layer->registerForTouches(0, true);
    layer->setBackKeyEnabled(true);

    journal_.clear();
    director().pushScene(journalScene("top"));
    step(3);
    director().injectTap({100, 100});
    director().injectBackKey();
    step();
    EXPECT_EQ(count("below update"), 0);
    EXPECT_EQ(count("below exit"), 0) << "covering runs no exit hooks";
    // Three steps and one more: the new scene already updates in the frame in which it is pushed.
    EXPECT_EQ(count("top update"), 4);
    EXPECT_EQ(layer->began, 0);
    EXPECT_EQ(layer->backKeys, 0);
    EXPECT_EQ(director().sceneStackDepth(), 2u);

    director().popScene();
    // The pop is carried out in this step and the uncovered scene updates in the same frame. With
    // the step after the next tap, that makes the two updates expected below.
    step();
    EXPECT_EQ(count("top exit"), 1);
    EXPECT_EQ(count("below enter"), 0) << "uncovering runs no enter hooks";
    director().injectTap({100, 100});
    director().injectBackKey();
    step();
    // One tap, not two: the tap made while the scene was covered was dropped and not kept for
    // later.
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(layer->backKeys, 1);
    EXPECT_EQ(count("below update"), 2);

    director().popScene();  // the last scene: the director ends
    step();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(count("below exit"), 1);
}

TEST_F(DirectorTest, TheFadeEntersTheNewSceneAtOnceBlocksInputAndDropsTheOldSceneAtItsEnd) {
    RecordingRenderer renderer;
    director().setFrameRenderer(&renderer);
    Scene* oldScene = director().runningScene();
    auto* layer = new TouchCountingLayer();
    layer->init();
    layer->autoRelease();
    Scene* next = journalScene("menu");
    next->addChild(layer);
    layer->registerForTouches(0, true);

    // At 60 steps a second the fade of 2 seconds lasts 120 frames.
    director().replaceSceneWithFade(next, 2.0f);
    step();
    EXPECT_EQ(count("menu enter"), 1);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_TRUE(director().isInTransition());
    // Falls within the fade and must be lost. If it were merely delayed, the count after the fade
    // would be 2.
    director().injectTap({240, 400});
    // With the step above this makes 119 frames, just short of the end.
    step(118);
    EXPECT_EQ(layer->began, 0) << "no input during the fade";
    EXPECT_EQ(renderer.scenes.front(), oldScene) << "the old scene shows in the first half";
    EXPECT_EQ(renderer.scenes.back(), next);
    // The overlay has to get almost opaque around the middle, so that the switch between the
    // scenes is hidden.
    EXPECT_GT(*std::max_element(renderer.fades.begin(), renderer.fades.end()), 250);
    step(2);
    EXPECT_FALSE(director().isInTransition());
    size_t drawnBefore = renderer.fades.size();
    director().injectTap({240, 400});
    step();
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(renderer.fades.size(), drawnBefore) << "no overlay after the fade";
    // The new scene updates from the first frame of the fade: 1 + 118 + 2 + 1 = 122.
    EXPECT_EQ(count("menu update"), 122);
}

class CountingApplication : public Application {
public:
    bool onLaunch() override { return true; }
    void onBackground() override {
        // Counts and then hands on to the base class, so the usual handling of the event still
        // takes place.
        ++backgrounds;
        Application::onBackground();
    }
    void onForeground() override {
        ++foregrounds;
        Application::onForeground();
    }
    int backgrounds = 0, foregrounds = 0;
};

TEST_F(DirectorTest, TheBackgroundStopsTheLoopAndNoTimeOrInputGetsThrough) {
    // The application is not handed to the director here, yet its hooks are called, so it has to
    // exist before the background event is injected.
    CountingApplication app;
    RecordingRenderer renderer;
    director().setFrameRenderer(&renderer);
    JournalNode* node = JournalNode::make(&journal_, "n");
    node->schedule(&JournalNode::tickUpdate);
    scene()->addChild(node);
    auto* layer = new TouchCountingLayer();
    layer->init();
    layer->autoRelease();
    scene()->addChild(layer);
    layer->registerForTouches(0, true);

    // The touch and both background events are handled in one step, in this order. The open touch
    // has to end, and the second event must not call the hook again.
    director().injectTouchDown({10, 10});
    director().injectBackground();
    director().injectBackground();
    step();
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(layer->ended, 1) << "the open touch was cancelled (treated as ended)";
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_FALSE(director().isAnimating());
    int drawn = renderer.frames;
    // Arrives while in the background and must be thrown away: began is still 1 after the return.
    director().injectTap({10, 10});
    step(50);
    EXPECT_EQ(renderer.frames, drawn);
    EXPECT_EQ(count("n update"), 0);

    director().injectForeground();
    // The loop runs again at once, and the node gets its first update in this same step.
    step();
    EXPECT_EQ(app.foregrounds, 1);
    EXPECT_EQ(layer->began, 1) << "input from the background was dropped";
    EXPECT_EQ(count("n update"), 1);

    // tick takes a point in time in seconds, not a duration, so a gap between two calls is what
    // the director measures.
    director().tick(100.0);
    director().stopAnimation();
    director().startAnimation();
    director().tick(500.0);  // long after: the first dt after a restart is one frame
    float seen = 0;
    // Stores the dt of the latest call, so the check below sees the last tick.
    node->schedule("dt", [&](float dt) { seen = dt; });
    director().tick(500.25);
    director().tick(500.5);
    // The ticks are 0.25 seconds apart, but no more than 0.1 may reach the nodes, or one slow
    // frame would make everything jump.
    EXPECT_NEAR(seen, 0.1f, 1e-6) << "a stall is capped";
}

TEST_F(DirectorTest, EndRemovesEveryScene) {
    director().replaceScene(journalScene("only"));
    step();
    director().end();
    // Ending is a request too: the scene is still there until the next step carries it out.
    EXPECT_FALSE(director().hasEnded());
    step();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(count("only exit"), 1);
    EXPECT_EQ(director().runningScene(), nullptr);
    step();  // harmless
}

// Headless runs and a closed window have no renderer: the frames still run, and a renderer
// that was taken away is never called again.
TEST_F(DirectorTest, FramesRunWithoutARendererAndAreDrawnOnlyWhileOneIsSet) {
    JournalNode* node = nullptr;
    director().replaceScene(journalScene("game", &node));
    step(3);
    const int updatesWithoutRenderer = count("game update");
    // The first of the three steps already updates the new scene, so no frame is lost to the
    // change.
    EXPECT_EQ(updatesWithoutRenderer, 3);

    RecordingRenderer renderer;
    director().setFrameRenderer(&renderer);
    step(2);
    EXPECT_EQ(renderer.frames, 2);
    // One entry per frame, both for the running scene.
    EXPECT_EQ(renderer.scenes, (std::vector<Scene*>{node->scene(), node->scene()}));

    director().setFrameRenderer(nullptr);
    step(2);
    EXPECT_EQ(renderer.frames, 2);
    // Two frames with the renderer and two after its removal, so 3 + 4 = 7 updates, while the
    // number of drawn frames stays at 2.
    EXPECT_EQ(count("game update"), updatesWithoutRenderer + 4);
}

}  // namespace
}  // namespace engine
