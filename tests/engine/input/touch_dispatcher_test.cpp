/*
 * Checks which delegates the touch dispatcher asks, in what order, and who hears the rest of a
 * touch. Catcher layers write their calls into the fixture's journal and answer onTouchBegan with
 * a fixed claim. A test registers them with a priority and a swallow flag, injects touches through
 * the director, and lets step() deliver them. Later tests change the scene between or during
 * dispatches, by hiding, removing or adding delegates, and compare the journal again.
 */
#include "engine/input/touch_dispatcher.h"

#include <gtest/gtest.h>

#include "engine/base/ref_ptr.h"
#include "engine/support/engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;

// A layer that writes each touch event into a shared list and claims as told.
class Catcher : public Layer {
public:
    Catcher(std::vector<std::string>* log, std::string name, bool claims)
        : log_(log), name_(std::move(name)), claims_(claims) {
        init();
    }
    bool onTouchBegan(const Touch& touch) override {
        log_->push_back(name_ + " began");
        last = touch;
        // The hook runs before claims_ is read, so the layer has to stay alive through a hook that
        // takes it out of the scene.
        if (whenBegan)
            whenBegan();
        return claims_;
    }
    void onTouchMoved(const Touch& touch) override {
        log_->push_back(name_ + " moved");
        last = touch;
    }
    void onTouchEnded(const Touch& touch) override {
        log_->push_back(name_ + " ended");
        last = touch;
    }
    void onTouchCancelled(const Touch&) override { log_->push_back(name_ + " cancelled"); }

    std::function<void()> whenBegan;
    Touch last;

private:
    std::vector<std::string>* log_;
    std::string name_;
    bool claims_;
};

class TouchDispatcherTest : public EngineTest {
protected:
    // Adds the layer to the parent, or to the scene if none is given, before registering it. The
    // parent then holds the layer and the caller gets a pointer it does not own, valid only as
    // long as something else keeps the layer.
    Catcher* catcher(const std::string& name, int priority, bool swallows, bool claims,
                     Node* parent = nullptr) {
        auto* layer = new Catcher(&journal_, name, claims);
        layer->autoRelease();
        (parent ? parent : scene())->addChild(layer);
        layer->registerForTouches(priority, swallows);
        return layer;
    }
    void tap(Point where = {100, 100}) {
        // Starts from an empty journal, so an expectation after tap() sees the calls of this one
        // tap and none from earlier ones.
        journal_.clear();
        director().injectTap(where);
        // One step delivers both halves of the tap, which is why the journal can hold the began
        // and ended lines together.
        step();
    }
};

TEST_F(TouchDispatcherTest, PriorityClaimAndSwallowDecideWhoSeesATouch) {
    struct Case {
        const char* what;
        // name, priority, swallows, claims, in registration order
        std::vector<std::tuple<const char*, int, bool, bool>> delegates;
        std::vector<std::string> expected;
    };
    // Lower numbers are asked first. In the third case scroll at -2000 claims without swallowing,
    // so menu at -128 is asked too, and both get the end in the same order. In the first case the
    // menu claims and swallows, so the layer at 0 hears nothing. Swallowing without a claim holds
    // nothing back, as the second case shows.
    const std::vector<Case> cases = {
        {"a menu on an item swallows before the battle layer",
         {{"layer", 0, true, true}, {"menu", TouchDispatcher::kMenuPriority, true, true}},
         {"menu began", "menu ended"}},
        {"a menu that misses lets the layer have it",
         {{"layer", 0, true, true}, {"menu", -128, true, false}},
         {"menu began", "layer began", "layer ended"}},
        {"a claim without swallowing passes the touch on",
         {{"menu", -128, true, true}, {"scroll", -2000, false, true}},
         {"scroll began", "menu began", "scroll ended", "menu ended"}},
        {"equal priorities: the later registration is asked first",
         {{"bar", -128, true, true}, {"blocker", -128, true, true}},
         {"blocker began", "blocker ended"}},
        {"a layer seeing everything first without swallowing",
         {{"menu", -128, true, true}, {"main", -129, false, true}},
         {"main began", "menu began", "main ended", "menu ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh engine, or the delegates of the case before would still be
        // registered and asked.
        restartEngine();
        for (const auto& [name, priority, swallows, claims] : c.delegates) {
            catcher(name, priority, swallows, claims);
        }
        tap();
        EXPECT_EQ(journal_, c.expected);
    }
}

TEST_F(TouchDispatcherTest, MovesAndEndsGoOnlyToClaimersWithTheirLocations) {
    Catcher* claimer = catcher("claimer", 0, false, true);
    // Priority -10 puts the refuser ahead of the claimer at 0. It is asked once, returns false,
    // and then gets neither the moves nor the end.
    catcher("refuser", -10, false, false);
    director().injectTouchDown({10, 20});
    director().injectTouchMove({15, 30});
    director().injectTouchMove({18, 31});
    director().injectTouchUp({20, 40});
    step();
    EXPECT_EQ(journal_, (std::vector<std::string>{"refuser began", "claimer began", "claimer moved",
                                                  "claimer moved", "claimer ended"}));
    EXPECT_EQ(claimer->last.location, Point(20, 40));
    // The previous location is that of the last move, (18, 31), and not that of the touch down,
    // while the start location stays at (10, 20) throughout.
    EXPECT_EQ(claimer->last.previousLocation, Point(18, 31));
    EXPECT_EQ(claimer->last.startLocation, Point(10, 20));
}

TEST_F(TouchDispatcherTest, HiddenStoppedOrCoveredDelegatesTakeNoTouch) {
    Node* popup = Node::create();
    scene()->addChild(popup);
    Catcher* confirm = catcher("confirm", -128, true, true, popup);
    catcher("layer", 0, true, true);
    // Hides only the parent. The button's own flag stays visible, so the dispatcher has to look at
    // the ancestors as well; the second tap below swaps the two.
    popup->setVisible(false);
    tap();
    EXPECT_EQ(journal_, (std::vector<std::string>{"layer began", "layer ended"}))
        << "a hidden ancestor blocks the pop-up's button";
    popup->setVisible(true);
    confirm->setVisible(false);
    tap();
    EXPECT_EQ(journal_.front(), "layer began");

    // Out of the running scene: registered, but not asked.
    confirm->setVisible(true);
    // Keeps the pop-up, and through it its child, alive after the removal, so confirm can still be
    // passed to isRegistered().
    RefPtr<Node> keep(popup);
    popup->removeFromParent();
    tap();
    EXPECT_EQ(journal_.front(), "layer began");
    EXPECT_TRUE(TouchDispatcher::shared().isRegistered(confirm));
}

TEST_F(TouchDispatcherTest, AClaimerThatLeftTheSceneGetsNoMoveAndNoEnd) {
    // A pop-up's button claims the finger, and the pop-up is taken off the screen (but kept,
    // to be shown again) before the finger moves and lifts.
    Node* popup = Node::create();
    scene()->addChild(popup);
    catcher("button", -128, true, true, popup);
    RefPtr<Node> keep(popup);
    director().injectTouchDown({100, 100});
    // Delivers the touch down first, so that the button has already claimed the touch when its
    // pop-up leaves the scene.
    step();
    popup->removeFromParent();
    director().injectTouchMove({110, 100});
    director().injectTouchUp({120, 100});
    step();
    EXPECT_EQ(journal_, std::vector<std::string>{"button began"});
}

TEST_F(TouchDispatcherTest, TouchesArriveWhileThePauseHolds) {
    catcher("pause pop-up", -128, true, true);
    director().pause();
    tap();
    EXPECT_EQ(journal_, (std::vector<std::string>{"pause pop-up began", "pause pop-up ended"}));
}

TEST_F(TouchDispatcherTest, DelegatesRemovedOrAddedDuringADispatchAreSafe) {
    // A pop-up's button removes the whole pop-up, and with it another of its buttons that would
    // have been asked next; a new delegate registered meanwhile waits for the next touch.
    Node* popup = Node::create();
    scene()->addChild(popup);
    bool popupGone = false;
    // Close does not swallow, so the dispatch goes on past it and would reach the other button at
    // -100 if that were still in the scene.
    Catcher* close = catcher("close", -200, false, true, popup);
    catcher("other button", -100, false, true, popup);
    catcher("layer", 0, true, true);
    Catcher* late = nullptr;
    struct Watch : Node {
        bool* flag;
        ~Watch() override { *flag = true; }
    };
    auto* watch = new Watch();
    // Must be set before the node can be destroyed, because the destructor writes through it.
    watch->flag = &popupGone;
    watch->autoRelease();
    popup->addChild(watch);
    close->whenBegan = [&] {
        // With the factories' references gone, this drops the last hold on the pop-up while close,
        // one of its children, is still inside its own call.
        popup->removeFromParent();
        // Priority -300 comes before close, and this delegate claims and swallows, so asking it
        // during the running dispatch would show in the journal.
        late = catcher("late", -300, true, true);
        close->setPosition(1, 1);  // still valid until its call-back returns
    };
    step();  // the factories' references go with this frame
    tap();
    EXPECT_TRUE(popupGone);
    EXPECT_EQ(journal_, (std::vector<std::string>{"close began", "layer began", "layer ended"}))
        << "the removed button gets nothing, not even the end of the touch it claimed";
    tap();
    EXPECT_EQ(journal_, (std::vector<std::string>{"late began", "late ended"}));
    // The layer stays in the scene and only its registration ends, so the tap passes it by and
    // reaches the layer at priority 0 again.
    late->unregisterForTouches();
    tap();
    EXPECT_EQ(journal_.front(), "layer began");
}

}  // namespace
}  // namespace engine
