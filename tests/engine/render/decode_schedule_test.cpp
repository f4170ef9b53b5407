#include "engine/render/decode_schedule.h"

#include <gtest/gtest.h>

using engine::DecodeSchedule;

namespace {

// Starts every job that may start now.
std::vector<size_t> startAll(DecodeSchedule& schedule) {
    std::vector<size_t> started;
    while (std::optional<size_t> job = schedule.start()) {
        started.push_back(*job);
    }
    return started;
}

}  // namespace

TEST(DecodeSchedule, GoesInWavesOfTheLargestFirstAndWaitsForAWholeWave) {
    // Two large sheets and three small ones, with room for two large ones at a time.
    DecodeSchedule schedule({2, 16, 6, 15, 1}, 32);
    EXPECT_EQ(startAll(schedule), (std::vector<size_t>{1, 3}));
    schedule.handedOver(1);
    // The small ones would fit beside the sheet still decoding, but wait for it: were they
    // decoded first, all of them would be held while its copy is made.
    EXPECT_EQ(startAll(schedule), std::vector<size_t>{});
    schedule.handedOver(3);
    EXPECT_EQ(startAll(schedule), (std::vector<size_t>{2, 0, 4}));
    EXPECT_TRUE(schedule.allStarted());
}

TEST(DecodeSchedule, AJobLargerThanTheBudgetOrOfUnknownSizeGoesAlone) {
    DecodeSchedule schedule({4, 0, 40, 4}, 10);
    EXPECT_EQ(startAll(schedule), std::vector<size_t>{1});  // unknown: counted as the budget
    schedule.handedOver(1);
    EXPECT_EQ(startAll(schedule), std::vector<size_t>{2});
    schedule.handedOver(2);
    EXPECT_EQ(startAll(schedule), (std::vector<size_t>{0, 3}));  // equal sizes keep their order
}

TEST(DecodeSchedule, WithoutABudgetEveryJobStartsAtOnceLargestFirst) {
    DecodeSchedule schedule({1, 0, 300, 20}, std::nullopt);
    EXPECT_EQ(startAll(schedule), (std::vector<size_t>{2, 3, 0, 1}));
    DecodeSchedule empty({}, 8);
    EXPECT_TRUE(empty.allStarted());
    EXPECT_FALSE(empty.start());
}
