/*
 * Checks what the different kinds of action do to the node they run on, and what is left on it
 * when they end or are stopped. The tests put fresh nodes into the running scene, start actions
 * and step the engine frame by frame. They look either after a set number of frames, to catch a
 * value part-way, or after the node has run out of actions, to read the final one. The first step
 * of an action is at time zero, so half a second takes 31 steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/composite_actions.h"
#include "engine/actions/frame_animation.h"
#include "engine/actions/interval_actions.h"
#include "engine/support/engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;

class ActionKindsTest : public EngineTest {
protected:
    // The scene holds the node once it is added, so the tests keep plain pointers.
    Node* runningNode() {
        Node* node = Node::create();
        scene()->addChild(node);
        return node;
    }
    // Steps until the node has no action left (at most `limit` frames).
    void finish(Node* node, int limit = 1000) {
        // The limit keeps an endless action from hanging the test. Reaching it is not reported, so
        // the caller's own checks must notice.
        for (int i = 0; i < limit && node->runningActionCount() > 0; ++i)
            step();
    }
};

TEST_F(ActionKindsTest, RotateToTurnsTheShortWayWithoutReducingTheTarget) {
    struct Case {
        float from, to;
        float halfway;  // the rotation half-way through
        float end;
    };
    const Case cases[] = {
        // The enemy arcs: exactly +-180 keeps its sign, so each flies its own half circle.
        {-90, 90, 0, 90},
        {90, -90, 0, -90},
        {-90, -270, -180, -270},
        {90, 270, 180, 270},
        {0, -180, -90, -180},
        {0, 180, 90, 180},
        {-90, 0, -45, 0},
        {90, 0, 45, 0},
        {0, -90, -45, -90},
        {0, 90, 45, 90},
        // Beyond 180 the turn wraps the short way and still ends on the target itself.
        {0, 350, -5, 350},
        {10, 450, 50, 450},
        {0, 360, 0, 360},
        {720, 0, 720, 0},
        {-170, 170, -180, 170},
    };
    // A difference beyond 180 is wrapped before turning. From 10 to 450 is 440, which becomes 80,
    // so half-way is 50 although the end is 450. From 720 to 0 no turn remains, so the node stays
    // at 720 until the end sets 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Node* node = runningNode();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1.0f, c.to));
        step(31);  // first step at 0, then 30 frames = 0.5 s
        EXPECT_NEAR(node->rotation(), c.halfway, 0.01f);
        finish(node);
        // Compared exactly: the last step has to write the target itself, not a sum of small
        // turns.
        EXPECT_EQ(node->rotation(), c.end);
    }
}

TEST_F(ActionKindsTest, RotateToIgnoresATargetThatIsNotANumber) {
    Node* node = runningNode();
    node->setRotation(30);
    node->runAction(RotateTo::create(0.5f, std::nanf("")));
    finish(node);
    EXPECT_EQ(node->rotation(), 30);
}

TEST_F(ActionKindsTest, ByActionsAddToTheStartValuesAndToActionsEndExactly) {
    Node* node = runningNode();
    node->setPosition(10, 10);
    node->setScale(0.2f);
    node->setRotation(5);
    node->setOpacity(100);
    node->runAction(
        Spawn::create({MoveBy::create(1, {0, -240}), ScaleTo::create(0.8f, 5.0f),
                       RotateBy::create(0.5f, 360), FadeTo::fadeOut(0.3f),
                       TintTo::create(0.4f, Rgb{255, 0, 0}), ScaleBy::create(0.1f, 1.0f, 2.0f)}));
    finish(node);
    EXPECT_EQ(node->position(), Point(10, -230));
    EXPECT_FLOAT_EQ(node->scaleX(), 5.0f);
    // Both scalings run at once, but ScaleTo lasts 0.8 s against 0.1 s and writes last, so the
    // doubled height does not survive.
    EXPECT_EQ(node->scaleY(), 5.0f);
    // 5 + 360 is kept as 365 and not reduced to 5.
    EXPECT_EQ(node->rotation(), 365);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->colour(), (Rgb{255, 0, 0}));

    // From (255, 0, 0) red falls to 155, green would reach 300 and is held at 255, and blue rises
    // to 40.
    node->runAction(TintBy::create(0.2f, -100, 300, 40));
    finish(node);
    EXPECT_EQ(node->colour(), (Rgb{155, 255, 40})) << "channels stay within 0..255";
}

TEST_F(ActionKindsTest, BlinkRestoresTheVisibilityItStartedWithWhenItEndsOrIsStopped) {
    Node* plane = runningNode();
    plane->runAction(Blink::create(3.0f, 15));
    int toggles = 0;
    bool last = plane->isVisible();
    // 170 frames reach about 2.8 s, short of the end. The node hides on the first step and changes
    // every 0.1 s after it, which gives 1 + 28 = 29 changes.
    for (int i = 0; i < 170; ++i) {
        step();
        toggles += plane->isVisible() != last;
        last = plane->isVisible();
    }
    EXPECT_GE(toggles, 29) << "15 blinks: a period of 0.2 s";
    finish(plane);
    EXPECT_TRUE(plane->isVisible());

    // Stopped while hidden (the plane dies): visible again at once.
    Action* blink = plane->runAction(Blink::create(3.0f, 15));
    blink->setTag(7);
    step(3);
    ASSERT_FALSE(plane->isVisible());
    // Stopping has to undo the blink as well as drop it, or the node would stay hidden with
    // nothing left to show it.
    plane->stopAllActions();
    EXPECT_TRUE(plane->isVisible());

    // A node hidden when the blink starts is hidden again after it.
    plane->setVisible(false);
    plane->runAction(Blink::create(0.5f, 2));
    step(20);
    plane->stopActionByTag(-1);
    EXPECT_FALSE(plane->isVisible());
}

TEST_F(ActionKindsTest, StoppingActsOnOneNodeOnlyAndByHandleOrTag) {
    Node* enemy = runningNode();
    Node* picture = Node::create();
    enemy->addChild(picture);
    enemy->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
    Action* spin = picture->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    Action* tagged = enemy->runAction(Delay::create(5));
    tagged->setTag(42);
    EXPECT_EQ(enemy->actionByTag(42), tagged);
    EXPECT_EQ(enemy->runningActionCount(), 2u);
    enemy->stopActionByTag(42);
    EXPECT_EQ(enemy->runningActionCount(), 1u);
    enemy->stopAllActions();
    EXPECT_EQ(enemy->runningActionCount(), 0u);
    // The picture is the enemy's child, yet stopping the enemy's actions must not reach down to
    // it.
    EXPECT_EQ(picture->runningActionCount(), 1u) << "the child's animation goes on";
    picture->stopAction(spin);
    EXPECT_EQ(picture->runningActionCount(), 0u);

    // A handle kept after its action finished and was freed is harmless to stop.
    Action* stage = enemy->runAction(Delay::create(0.01f));
    step(3);
    // The pointer may dangle by now, so stopAction() has to match it by address without reading
    // through it.
    enemy->stopAction(stage);

    // An action runs on one node at a time.
    Action* move = MoveBy::create(1, {1, 1});
    enemy->runAction(move);
    picture->runAction(move);
    // The second start is ignored rather than moving the action over, so the picture gets none.
    EXPECT_EQ(picture->runningActionCount(), 0u);
}

TEST_F(ActionKindsTest, ShakeMovesOnlyTheDrawingAndOverlappingShakesLeaveNoOffset) {
    Node* layer = runningNode();
    layer->setPosition(0, 0);
    for (int i = 0; i < 10; ++i) {
        layer->runAction(Shake::create(0.5f, 2));
        step(6);  // a new shake every 0.1 s
        Point offset = layer->drawOffset();
        // A shake lasts 0.5 s and a new one starts every 0.1 s, so up to five overlap. The limit
        // stays at 2 because their offsets must not add up.
        EXPECT_LE(std::fabs(offset.x), 2.0f);
        EXPECT_LE(std::fabs(offset.y), 2.0f);
        EXPECT_EQ(layer->position(), Point(0, 0));
    }
    finish(layer);
    EXPECT_EQ(layer->drawOffset(), Point(0, 0));
    // The bounding box leaves the shake out too, so collision tests do not tremble with the
    // picture.
    EXPECT_EQ(layer->boundingBox().origin, Point(0, 0));
}

TEST_F(ActionKindsTest, CallBacksGetTheirNodeAndData) {
    Node* node = runningNode();
    Node* seen = nullptr;
    void* seenData = nullptr;
    int value = 7;
    node->runAction(Sequence::create(
        {CallBack::createWithNode([&](Node* n) { seen = n; }),
         CallBack::createWithData([&](Node*, void* data) { seenData = data; }, &value)}));
    // Call-backs take no time, so one step runs the whole sequence. The captured locals outlive
    // it.
    step();
    EXPECT_EQ(seen, node);
    EXPECT_EQ(seenData, &value);

    struct Target {
        int calls = 0;
        void fire() { ++calls; }
    } target;
    node->runAction(CallBack::method(&target, &Target::fire));
    step();
    EXPECT_EQ(target.calls, 1);
}

}  // namespace
}  // namespace engine
