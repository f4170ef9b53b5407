/*
 * Removes nodes from the tree at awkward moments and checks when they are destroyed and what still
 * runs. The fixture puts a group with children a, b and c into the running scene; each child logs
 * its updates to a shared journal and sets a flag when it dies. The tests then step frames, and
 * compare journal entries and flags with what removal, clean-up or a missing parent should give.
 * Raw node pointers are kept throughout, so a test may follow them just as long as something still
 * owns the node.
 */
#include <gtest/gtest.h>

#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/support/engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::JournalNode;

// Nodes that remove themselves, a sibling or their parent from inside their own call-backs,
// then go on using their own fields. Run under AddressSanitizer these catch any use after free.
class NodeLifetimeTest : public EngineTest {
public:
    NodeLifetimeTest() { build(); }

    // Runs again after restartEngine(), in that order: the nodes hold the addresses of flags
    // inside destroyed_, so the old nodes have to be gone before the map is cleared.
    void build() {
        journal_.clear();
        destroyed_.clear();
        members_.clear();
        group_ = JournalNode::make(&journal_, "group");
        scene()->addChild(group_);
        for (const char* name : {"a", "b", "c"}) {
            JournalNode* node = JournalNode::make(&journal_, name);
            // Scheduling happens in the order a, b, c, and the update counts below depend on it.
            node->schedule(&JournalNode::tickUpdate);
            node->watchDestruction(&destroyed_[name]);
            group_->addChild(node);
            members_[name] = node;
        }
        group_->watchDestruction(&destroyed_["group"]);
    }

    // Counts whole entries equal to "<name> update", so other notes by the same node do not
    // disturb the result.
    int updates(const std::string& name) const {
        return static_cast<int>(std::count(journal_.begin(), journal_.end(), name + " update"));
    }

    JournalNode* group_ = nullptr;
    // Plain pointers that own nothing. They dangle once a case has destroyed the nodes, until
    // build() fills them again.
    std::map<std::string, JournalNode*> members_;
};

TEST_F(NodeLifetimeTest, RemovingFromAnUpdateKeepsTheNodeUntilItsCallBackReturns) {
    struct Case {
        const char* what;
        // Takes the fixture as an argument, so that the lambdas in the table need no captures and
        // still reach the nodes of the current build().
        std::function<void(NodeLifetimeTest&, JournalNode* self)> removal;
        std::vector<const char*> gone;
        // Updates run a, b, c. A node removed before its turn counts 0, while a has already had
        // its turn when b acts, so it counts 1 even if the whole group goes.
        std::map<std::string, int> updatesInThatFrame;
    };
    const std::vector<Case> cases = {
        {"b removes itself",
         [](NodeLifetimeTest&, JournalNode* self) { self->removeFromParent(); },
         {"b"},
         {{"a", 1}, {"b", 1}, {"c", 1}}},
        {"b removes c, which has not updated yet",
         [](NodeLifetimeTest& t, JournalNode*) { t.members_["c"]->removeFromParent(); },
         {"c"},
         {{"a", 1}, {"b", 1}, {"c", 0}}},
        {"b removes its parent",
         [](NodeLifetimeTest& t, JournalNode*) { t.group_->removeFromParent(); },
         {"group", "a", "b", "c"},
         {{"a", 1}, {"b", 1}, {"c", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool removed = false;
        // The removal is copied into the closure, but the flag is captured by reference. That
        // holds because b leaves the tree in every case, through the last line of this hook if not
        // through the removal itself.
        members_["b"]->whenUpdating = [&, removal = c.removal](JournalNode* self) {
            if (removed)
                return;
            removed = true;
            removal(*this, self);
            // Still valid here, whatever the removal did.
            self->note("after removal");
            self->setPosition(1, 1);
            // A second removal in the case where b has already removed itself; it must do nothing.
            self->removeFromParent();
        };
        journal_.clear();
        step();
        for (const auto& [name, count] : c.updatesInThatFrame) {
            EXPECT_EQ(updates(name), count) << name;
        }
        // Looked at after the step, since destruction may be put off until the call-back has
        // returned but not beyond the frame.
        for (const char* name : c.gone) {
            EXPECT_TRUE(destroyed_[name]) << name;
        }
        journal_.clear();
        step();
        for (const char* name : c.gone) {
            EXPECT_EQ(updates(name), 0) << name << " must not update once removed";
        }
        restartEngine();
        build();
    }
}

// Two sequences with the same delay both want to remove b: one runs on its child, one on b itself.
// Whichever fires first cleans up both nodes while its own call-back is still on the stack.
TEST_F(NodeLifetimeTest, RemovingFromAnActionCallBackKeepsTheNodeUntilTheCallBackReturns) {
    JournalNode* b = members_["b"];
    JournalNode* bChild = JournalNode::make(&journal_, "b child");
    b->addChild(bChild);
    // The child's sequence calls back its ancestor, which removes itself (and the child).
    bChild->runAction(Sequence::create({Delay::create(0.05f), CallBack::create([b] {
                                            b->removeFromParent();
                                            b->note("after removal");
                                        }),
                                        CallBack::create([b] { b->note("too late"); })}));
    b->runAction(Sequence::create({Delay::create(0.05f), CallBack::create([b] {
                                       b->removeFromParent();
                                       b->note("own call-back after removal");
                                   })}));
    // The delay of 0.05 s is over after about 3 frames, so ten leave plenty of room for a wrongly
    // surviving step to show.
    step(10);
    EXPECT_TRUE(destroyed_["b"]);
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "b too late"), 0)
        << "the rest of a sequence must not run once its node is cleaned up";
    // Exactly one entry also means that the child's sequence, started first, got its turn first.
    // Had b's own run before it, the clean-up would have dropped the child's and the count would
    // be 0.
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "b after removal"), 1);
    EXPECT_EQ(updates("a"), 10);
    EXPECT_EQ(updates("c"), 10);
}

TEST_F(NodeLifetimeTest, CleanupIsRecursiveAndRemovalWithoutCleanupKeepsActionsAndCallBacks) {
    JournalNode* a = members_["a"];
    Node* child = Node::create();
    a->addChild(child);
    child->runAction(RepeatForever::create(MoveBy::create(1, {10, 0})));
    child->schedule("tick", [](float) {});
    EXPECT_EQ(child->runningActionCount(), 1u);

    // Without this reference the removal below would take away the parent's hold on a, and the
    // following steps could free it.
    RefPtr<JournalNode> keep(a);
    a->removeFromParent(false);
    EXPECT_EQ(child->runningActionCount(), 1u);
    EXPECT_TRUE(a->isScheduled(&JournalNode::tickUpdate));
    journal_.clear();
    step(3);
    EXPECT_EQ(updates("a"), 0) << "a node out of the scene waits";
    group_->addChild(a);
    step(3);
    EXPECT_EQ(updates("a"), 3) << "and goes on when it enters again";

    // The child stays a child of a, which keep still holds, so both pointers can be asked after
    // the clean-up.
    a->removeFromParent(true);
    EXPECT_EQ(child->runningActionCount(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_FALSE(a->isScheduled(&JournalNode::tickUpdate));
}

// Neither the scheduled update nor the endless action may own the orphan. If one did, the node
// would outlive the frame and its flag would stay unset.
TEST_F(NodeLifetimeTest, FactoryResultsNeverAddedAreFreedAtTheEndOfTheFrame) {
    JournalNode* orphan = JournalNode::make(&journal_, "orphan");
    orphan->watchDestruction(&destroyed_["orphan"]);
    orphan->schedule(&JournalNode::tickUpdate);
    orphan->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    step();
    EXPECT_TRUE(destroyed_["orphan"]);
    step();  // its call-back and action were dropped with it
}

}  // namespace
}  // namespace engine
