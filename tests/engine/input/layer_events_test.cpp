/*
 * Checks which layers hear tilt and back-key events, and in what order. A layer's handlers append
 * lines to the fixture's journal, a test injects events through the director, and the journal is
 * compared after step() has delivered them. Layers are enabled and added to the scene separately,
 * and the tests cover both conditions.
 */
#include "engine/input/layer_events.h"

#include <gtest/gtest.h>

#include "engine/support/engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;

class Listener : public Layer {
public:
    explicit Listener(std::vector<std::string>* log, std::string name)
        : log_(log), name_(std::move(name)) {
        init();
    }
    void onTilt(const Acceleration& a) override {
        // std::to_string prints six decimals, so 0.5 and -0.25 come out as "0.500000 -0.250000" in
        // the expected lines.
        log_->push_back(name_ + " tilt " + std::to_string(a.x) + " " + std::to_string(a.y));
    }
    void onBackKey() override {
        log_->push_back(name_ + " back");
        // The hook runs after the journal line, so a handler that removes its own layer has still
        // been recorded.
        if (whenBack)
            whenBack();
    }
    std::function<void()> whenBack;

private:
    std::vector<std::string>* log_;
    std::string name_;
};

class LayerEventsTest : public EngineTest {
protected:
    Listener* listener(const std::string& name) {
        auto* layer = new Listener(&journal_, name);
        layer->autoRelease();
        return layer;
    }
};

TEST_F(LayerEventsTest, EnabledRunningLayersGetTiltAndTheBackKeyEvenWhilePaused) {
    Listener* battle = listener("battle");
    battle->setTiltEnabled(true);
    battle->setBackKeyEnabled(true);
    Listener* menu = listener("menu");
    menu->setBackKeyEnabled(true);
    Listener* quiet = listener("quiet");
    scene()->addChild(battle);
    scene()->addChild(menu);
    scene()->addChild(quiet);
    director().pause();
    director().injectTilt(Acceleration{0.5, -0.25, 0, 0});
    director().injectBackKey();
    step();
    EXPECT_EQ(journal_, (std::vector<std::string>{"battle tilt 0.500000 -0.250000", "battle back",
                                                  "menu back"}));
}

TEST_F(LayerEventsTest, TheBaseExitEndsTheRegistrationsAndEnteringAgainRestoresThem) {
    Listener* layer = listener("layer");
    layer->setBackKeyEnabled(true);
    layer->setTiltEnabled(true);
    scene()->addChild(layer);
    // Holds the layer while it is out of the scene, so that the pointer stays usable for the
    // checks and for adding it again.
    RefPtr<Listener> keep(layer);
    layer->removeFromParent();
    EXPECT_FALSE(LayerEventList::backKey().contains(layer));
    EXPECT_FALSE(LayerEventList::tilt().contains(layer));
    director().injectBackKey();
    step();
    EXPECT_TRUE(journal_.empty());
    scene()->addChild(layer);
    // Only tilt is turned off. The back key is not enabled a second time, so the single "layer
    // back" line shows that its setting survived the exit.
    layer->setTiltEnabled(false);
    director().injectBackKey();
    director().injectTilt({});
    step();
    EXPECT_EQ(journal_, std::vector<std::string>{"layer back"});
}

TEST_F(LayerEventsTest, ABackKeyHandlerMayRemoveTheNextReceiver) {
    Listener* first = listener("first");
    Listener* second = listener("second");
    first->setBackKeyEnabled(true);
    second->setBackKeyEnabled(true);
    scene()->addChild(first);
    scene()->addChild(second);
    first->whenBack = [&] {
        second->removeFromParent();
        first->removeFromParent();
    };
    // Lets the frame drop the autorelease references, so the removals inside the handler act on
    // layers that the scene alone still holds.
    step();
    director().injectBackKey();
    step();
    EXPECT_EQ(journal_, std::vector<std::string>{"first back"});
}

}  // namespace
}  // namespace engine
