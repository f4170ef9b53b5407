/*
 * Checks when reference-counted objects are destroyed: through the auto-release pool, RefPtr and
 * ObjectArray. Tracked objects raise a counter in init and lower it in their destructor, so alive_
 * shows how many exist at each point. The pool is shared by the whole process, so the fixture
 * drains it after each test.
 */
#include <gtest/gtest.h>

#include "engine/base/auto_release_pool.h"
#include "engine/base/object.h"
#include "engine/base/object_array.h"
#include "engine/base/ref_ptr.h"

namespace engine {
namespace {

// The counter goes up even when init is told to fail, so a failed object that is not deleted would
// show as 1.
class Tracked : public Object {
public:
    bool init(bool succeed = true, int* alive = nullptr) {
        alive_ = alive;
        if (alive_)
            ++*alive_;
        return succeed;
    }
    ~Tracked() override {
        if (alive_)
            --*alive_;
    }

private:
    int* alive_ = nullptr;
};

class LifetimeTest : public ::testing::Test {
protected:
    // The drain sits in the destructor body, which runs before the members are destroyed, so
    // objects released here can still lower alive_.
    ~LifetimeTest() override { AutoReleasePool::shared().drain(); }
    int alive_ = 0;
};

TEST_F(LifetimeTest, AFactoryResultLivesUntilTheDrainUnlessHeld) {
    Tracked* dropped = createAutoReleased<Tracked>(true, &alive_);
    Tracked* kept = createAutoReleased<Tracked>(true, &alive_);
    ASSERT_NE(dropped, nullptr);
    RefPtr<Tracked> holder(kept);
    EXPECT_EQ(alive_, 2);
    AutoReleasePool::shared().drain();
    EXPECT_EQ(alive_, 1);
    // The pool's reference is gone and only the holder's is left, so the reset below destroys the
    // object and leaves kept dangling.
    EXPECT_EQ(kept->referenceCount(), 1);
    holder.reset();
    EXPECT_EQ(alive_, 0);
}

// An object whose destructor hands out another auto-released object, as a node that leaves
// a wreck behind does.
class LeavesAWreck : public Object {
public:
    bool init(int* alive) {
        alive_ = alive;
        return true;
    }
    // During a drain this adds a new object to the pool being emptied. The counter goes from 0 to
    // 1 and returns to 0 only if the same drain reaches the newcomer.
    ~LeavesAWreck() override { createAutoReleased<Tracked>(true, alive_); }

private:
    int* alive_ = nullptr;
};

TEST_F(LifetimeTest, AnObjectAutoReleasedDuringADrainIsReleasedInTheSameDrain) {
    ASSERT_NE(createAutoReleased<LeavesAWreck>(&alive_), nullptr);
    AutoReleasePool::shared().drain();
    EXPECT_EQ(alive_, 0);
    EXPECT_EQ(AutoReleasePool::shared().size(), 0u);
}

TEST_F(LifetimeTest, AFailedInitialisationLeavesNothingBehind) {
    // The caller gets null, and the object is deleted at once without waiting in the pool.
    EXPECT_EQ(createAutoReleased<Tracked>(false, &alive_), nullptr);
    EXPECT_EQ(alive_, 0);
    EXPECT_EQ(AutoReleasePool::shared().size(), 0u);
}

TEST_F(LifetimeTest, HoldingPointersCountReferencesThroughCopiesMovesAndSelfAssignment) {
    RefPtr<Tracked> a(createAutoReleased<Tracked>(true, &alive_));
    AutoReleasePool::shared().drain();
    RefPtr<Tracked> b = a;
    EXPECT_EQ(a->referenceCount(), 2);
    // A move hands the reference over: b becomes empty and the count stays at 2.
    RefPtr<Tracked> c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(a->referenceCount(), 2);
    c = c;
    c = a.get();
    EXPECT_EQ(a->referenceCount(), 2);
    c = nullptr;
    // The count is 1 here, so a self-move that released before taking over would destroy the
    // object.
    a = std::move(a);
    EXPECT_EQ(alive_, 1);
    a.reset();
    EXPECT_EQ(alive_, 0);
}

TEST_F(LifetimeTest, AnArrayHoldsItsMembersInOrderAndRemovesHarmlessly) {
    RefPtr<ObjectArray<Tracked>> array(ObjectArray<Tracked>::create());
    Tracked* first = createAutoReleased<Tracked>(true, &alive_);
    Tracked* second = createAutoReleased<Tracked>(true, &alive_);
    array->append(first);
    array->append(second);
    AutoReleasePool::shared().drain();
    EXPECT_EQ(alive_, 2) << "the array keeps its members alive";
    EXPECT_EQ(array->at(0), first);
    EXPECT_EQ(array->at(1), second);
    // An index past the end gives null.
    EXPECT_EQ(array->at(2), nullptr);
    EXPECT_TRUE(array->contains(second));

    // A walk over a snapshot survives members being removed (and freed) during it.
    int visited = 0;
    // The snapshot's elements are RefPtrs of their own, so removing a member from the array cannot
    // free it while the walk still uses it. The count is checked after the loop, when the snapshot
    // is gone.
    for (const RefPtr<Tracked>& member : array->snapshot()) {
        array->remove(member.get());
        ++visited;
    }
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(alive_, 0);
    // first was freed with the snapshot, so the pointer serves only as an address to look for and
    // must not be followed.
    EXPECT_FALSE(array->remove(first)) << "removing an absent member is harmless";
    EXPECT_TRUE(array->empty());
}

}  // namespace
}  // namespace engine
