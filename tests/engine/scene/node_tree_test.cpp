/*
 * Checks how nodes keep their children: adding, order, lookup, removal, drawing order, and the
 * enter and exit walks. Small node types log what the tree calls on them, and the tests compare
 * those logs with the exact sequence expected. The later tests change the tree from inside enter
 * and exit hooks, so the walks have to cope with a child list that grows or shrinks under them.
 * Several tests build their nodes without stepping a frame, which leaves the factory's references
 * in place until the end.
 */
#include <gtest/gtest.h>

#include "engine/base/ref_ptr.h"
#include "engine/render/screen.h"
#include "engine/sprites/draw_context.h"
#include "engine/support/engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::JournalNode;

// A parent that overrides only the three-argument add and the removal, like a layer that routes
// its children.
class RoutingNode : public Node {
public:
    using Node::addChild;
    // Overriding one form hides the base's other overloads, so the using declaration above is
    // needed for the shorter calls to compile on this type.
    void addChild(Node* child, int zOrder, int tag) override {
        adds.push_back({zOrder, tag});
        Node::addChild(child, zOrder, tag);
    }
    void removeChild(Node* child, bool cleanup) override {
        // The tag is read before the base call, which may drop the last reference to the child.
        removedTags.push_back(child->tag());
        Node::removeChild(child, cleanup);
    }
    // One {z order, tag} pair for each add, in the order of the calls.
    std::vector<std::pair<int, int>> adds;
    std::vector<int> removedTags;
};

// Records the order of draw() calls.
class DrawnNode : public Node {
public:
    DrawnNode(std::vector<std::string>* order, std::string name)
        : order_(order), name_(std::move(name)) {}
    // Puts nothing on the screen; the name in the log is the whole effect, so no picture has to be
    // loaded.
    void draw(DrawContext&, const AffineTransform&) override { order_->push_back(name_); }

private:
    // Borrowed from the test, and must be alive whenever draw() runs.
    std::vector<std::string>* order_;
    std::string name_;
};

// Hands the new node's reference to the pool, as the factories do, so the caller deletes nothing
// and a parent can take its own reference.
DrawnNode* drawn(std::vector<std::string>* order, const std::string& name) {
    auto* node = new DrawnNode(order, name);
    node->autoRelease();
    return node;
}

class NodeTreeTest : public EngineTest {};

// A form that leaves out z or tag must fill in what the child already carries. The tagged node has
// z 7 and tag 12000, so the plain add must arrive as {7, 12000}; the boss is given z 34 but keeps
// its tag.
TEST_F(NodeTreeTest, EveryAddFormEndsInTheThreeArgumentFormWithTheNodesOwnValues) {
    auto* parent = new RoutingNode();
    parent->autoRelease();
    Node* plain = Node::create();
    Node* tagged = Node::create();
    tagged->setTag(12000);
    tagged->setZOrder(7);
    Node* boss = Node::create();
    boss->setTag(12000);
    parent->addChild(plain);
    parent->addChild(tagged);
    parent->addChild(boss, 34);
    parent->addChild(Node::create(), 5, 99);
    EXPECT_EQ(parent->adds, (std::vector<std::pair<int, int>>{
                                {0, Node::kNoTag}, {7, 12000}, {34, 12000}, {5, 99}}));

    // Removal goes through the parent's removeChild, with the tag the child has then.
    tagged->setTag(40000);
    // Logged as 40000 and not 12000: the tag is looked up at removal, not remembered from the add.
    tagged->removeFromParent();
    parent->removeChildByTag(99);
    EXPECT_EQ(parent->removedTags, (std::vector<int>{40000, 99}));
    Node* stranger = Node::create();
    // The override still logs this call, which is why removedTags is compared before it.
    parent->removeChild(stranger, true);  // not a child: nothing happens
    stranger->removeFromParent();         // no parent: nothing happens
    // Four were added; the tagged one and the one with tag 99 are gone.
    EXPECT_EQ(parent->childCount(), 2u);
}

TEST_F(NodeTreeTest, ChildrenAreOrderedByZThenByAddingAndLookupTakesTheFirst) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 20, 20000);
    parent->addChild(b, 1, 20000);
    parent->addChild(c, 20, 5);
    parent->addChild(d, -1);
    EXPECT_EQ(parent->children(), (std::vector<Node*>{d, b, a, c}));
    // Lookup follows the sorted list, not the order of adding: a was added first with the same
    // tag, but b stands before it with z 1 against 20.
    EXPECT_EQ(parent->childByTag(20000), b);
    EXPECT_EQ(parent->childByTag(12345), nullptr);
    // Now b goes behind a and c, so the same lookup gives a.
    parent->reorderChild(b, 20);  // last among its new equals
    EXPECT_EQ(parent->children(), (std::vector<Node*>{d, a, c, b}));
    EXPECT_EQ(parent->childByTag(20000), a);
    EXPECT_EQ(b->zOrder(), 20);
}

TEST_F(NodeTreeTest, DrawingVisitsNegativeZFirstThenTheNodeThenTheRestAndSkipsHiddenSubtrees) {
    std::vector<std::string> order;
    Node* plane = drawn(&order, "plane");
    plane->addChild(drawn(&order, "frames"), 0);
    // Added after the frames but drawn before the plane itself, because its z is below 0.
    plane->addChild(drawn(&order, "flash"), -1);
    plane->addChild(drawn(&order, "shield"), 0);
    Node* hiddenParent = drawn(&order, "hidden");
    hiddenParent->addChild(drawn(&order, "under hidden"));
    // Hides the node and what hangs under it, though the child's own flag stays set; neither name
    // may turn up in the log.
    hiddenParent->setVisible(false);
    plane->addChild(hiddenParent, 3);
    std::unique_ptr<Screen> screen = Screen::open({.headless = true});
    ASSERT_TRUE(screen);
    DrawContext context(screen->device());
    // Visiting the node directly needs no running scene. The screen is there to supply the device
    // the context is built on.
    plane->visit(context, AffineTransform::identity());
    EXPECT_EQ(order, (std::vector<std::string>{"flash", "plane", "frames", "shield"}));
}

// The z values run against the order of adding, so the log tells which of the two a walk follows.
TEST_F(NodeTreeTest, ParentsEnterBeforeChildrenAndChildrenInAddingOrder) {
    JournalNode* parent = JournalNode::make(&journal_, "parent");
    parent->addChild(JournalNode::make(&journal_, "high"), 10);
    parent->addChild(JournalNode::make(&journal_, "low"), -5);
    EXPECT_TRUE(journal_.empty()) << "nothing enters outside a running scene";

    scene()->addChild(parent);
    EXPECT_EQ(journal_, (std::vector<std::string>{"parent enter", "high enter", "low enter"}));
    EXPECT_TRUE(parent->isRunning());

    journal_.clear();
    JournalNode* late = JournalNode::make(&journal_, "late");
    late->whenEntering = [](JournalNode* self) {
        EXPECT_NE(self->parent(), nullptr) << "the parent is set before the enter hook";
    };
    parent->addChild(late);
    EXPECT_EQ(journal_, std::vector<std::string>{"late enter"}) << "entered inside addChild";

    journal_.clear();
    parent->removeFromParent();
    // Exit follows the order of adding: high, low, late. Clean-up follows z instead: low at -5,
    // late at 0, high at 10. The exits of the whole subtree come before the first clean-up.
    EXPECT_EQ(journal_, (std::vector<std::string>{"parent exit", "high exit", "low exit",
                                                  "late exit", "parent cleanup", "low cleanup",
                                                  "late cleanup", "high cleanup"}));
    EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTreeTest, EnterAndExitHooksMayAddAndRemoveSiblings) {
    // An enemy adds its shadow to its parent when it enters and removes it when it leaves.
    auto* layer = new RoutingNode();
    layer->autoRelease();
    scene()->addChild(layer);
    auto makeEnemy = [&](const std::string& name) {
        JournalNode* enemy = JournalNode::make(&journal_, name);
        enemy->setTag(10000);
        // The two hooks are separate closures that need the same slot, so it is shared. Each enemy
        // gets a slot of its own.
        auto shadow = std::make_shared<RefPtr<Node>>();
        enemy->whenEntering = [shadow](JournalNode* self) {
            *shadow = Node::create();
            // The layer is running, so this happens inside the addChild() call that is still
            // adding the enemy.
            self->parent()->addChild(shadow->get(), 21);
        };
        enemy->whenExiting = [shadow](JournalNode* self) {
            // The slot is empty if the enemy never entered, and then there is no sibling to
            // remove.
            if (*shadow)
                self->parent()->removeChild(shadow->get(), true);
            shadow->reset();
        };
        return enemy;
    };
    layer->addChild(makeEnemy("first"), 31);
    layer->addChild(makeEnemy("second"), 31);
    EXPECT_EQ(layer->childCount(), 4u);
    EXPECT_EQ(layer->adds.size(), 4u) << "the shadows' adds re-entered the override";

    // The whole layer leaves: its exit walk meets enemies that remove their siblings.
    layer->removeFromParent();
    // The two enemies are still children of the removed layer; the shadows are gone. The counts
    // below show that the shrinking list made the walk neither skip an enemy nor visit it twice.
    EXPECT_EQ(layer->childCount(), 2u);
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "first exit"), 1);
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "second exit"), 1);
}

TEST_F(NodeTreeTest, AChildRemovedByASiblingsEnterHookIsNotEntered) {
    // A boss that, as it enters, takes away the placeholder standing where it will appear.
    Node* layer = Node::create();
    JournalNode* boss = JournalNode::make(&journal_, "boss");
    JournalNode* placeholder = JournalNode::make(&journal_, "placeholder");
    layer->addChild(boss);
    layer->addChild(placeholder);
    // Keeps the placeholder alive past its removal, so that it can still be asked whether it runs.
    RefPtr<Node> keep(placeholder);
    boss->whenEntering = [placeholder](JournalNode* self) {
        self->parent()->removeChild(placeholder, true);
    };
    // Both children enter in this one walk, boss first. By the time the walk would reach the
    // placeholder it is no longer a child, so the journal has its clean-up but no enter and no
    // exit.
    scene()->addChild(layer);
    EXPECT_EQ(journal_, (std::vector<std::string>{"boss enter", "placeholder cleanup"}));
    EXPECT_FALSE(placeholder->isRunning());
    EXPECT_EQ(layer->childCount(), 1u);
}

TEST_F(NodeTreeTest, AChildAddedDuringItsParentsExitWalkLeavesWithIt) {
    // An enemy leaves a wreck on the layer as the layer leaves the scene; the wreck must not go
    // on running (its call-backs ticking) under a layer that has left.
    Node* layer = Node::create();
    scene()->addChild(layer);
    JournalNode* enemy = JournalNode::make(&journal_, "enemy");
    JournalNode* wreck = JournalNode::make(&journal_, "wreck");
    enemy->whenExiting = [wreck](JournalNode* self) { self->parent()->addChild(wreck); };
    layer->addChild(enemy);
    RefPtr<Node> keep(layer);
    // Leaves without clean-up, so call-backs are kept; a wreck still marked as running would go on
    // ticking.
    layer->removeFromParent(false);
    EXPECT_FALSE(enemy->isRunning());
    EXPECT_FALSE(wreck->isRunning());
    // Exactly one exit: the wreck is neither missed by the walk nor told twice.
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "wreck exit"), 1);
}

TEST_F(NodeTreeTest, ExitHookRemovingItsOwnChildrenAndRemovalInsideRemovalAreSafe) {
    JournalNode* boss = JournalNode::make(&journal_, "boss");
    boss->addChild(JournalNode::make(&journal_, "part"));
    // By the time this hook asks for its own removal, that removal is already under way further up
    // the stack. The single "boss exit" shows that the inner call does not start another walk.
    boss->whenExiting = [](JournalNode* self) {
        self->removeAllChildren(true);
        self->removeFromParent(true);  // already being removed: nothing more happens
    };
    scene()->addChild(boss);
    boss->watchDestruction(&destroyed_["boss"]);
    boss->removeFromParent();
    step();  // the factory's reference goes with the frame's pool
    EXPECT_TRUE(destroyed_["boss"]);
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "part exit"), 1);
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "boss exit"), 1);
}

TEST_F(NodeTreeTest, VisibilityInTheTreeNeedsEveryAncestor) {
    Node* outer = Node::create();
    Node* inner = Node::create();
    outer->addChild(inner);
    EXPECT_TRUE(inner->isVisibleInTree());
    outer->setVisible(false);
    // The node's own flag is untouched; the answer for the tree changes because an ancestor is
    // hidden.
    EXPECT_TRUE(inner->isVisible());
    EXPECT_FALSE(inner->isVisibleInTree());
}

TEST_F(NodeTreeTest, PropertiesReadBackExactly) {
    Node* node = Node::create();
    EXPECT_EQ(node->tag(), Node::kNoTag);
    EXPECT_EQ(node->anchor(), Point(0, 0));
    EXPECT_EQ(node->colour(), (Rgb{255, 255, 255}));
    node->setRotation(1234.5f);
    // Exact comparison is fair here, since 1234.5 has an exact float value. Wrapping into one turn
    // would give 154.5.
    EXPECT_EQ(node->rotation(), 1234.5f) << "no wrapping";
    node->setYAxisRotation(-60);
    // The two rotations are stored apart, so setting one leaves the other as it was.
    EXPECT_EQ(node->rotation(), 1234.5f);
    EXPECT_EQ(node->yAxisRotation(), -60);
    node->setColour(Rgb{250, 150, 35});
    EXPECT_EQ(node->colour(), (Rgb{250, 150, 35}));
    node->setScaleX(0.25f);
    EXPECT_EQ(node->scaleX(), 0.25f);
    EXPECT_EQ(node->scaleY(), 1.0f);
}

}  // namespace
}  // namespace engine
