/*
 * Follows one pop-up from creation to its own removal, for picture kinds 0 and 13, checking its
 * frame name, place and swelling from 0.6 to 1.5.
 */
#include "battle/assess.h"

#include "plane_fixture.h"

namespace plane_test {
namespace {

using AssessTest = PlaneTest;

TEST_F(AssessTest, ShowsPictureKindPlusOneAndLeavesAfterPointThreeSeconds) {
    for (int kind : {0, 13}) {
        // The RefPtr keeps the pop-up alive once it has left the battle, so its parent and scale
        // can still be read.
        engine::RefPtr<CAssess> popUp = CAssess::createAssess({kind, {100, 200}});
        battle_->addChild(popUp.get(), 58);
        char expected[32];
        std::snprintf(expected, sizeof expected, "CN_Assess%02d.png", kind + 1);
        EXPECT_EQ(popUp->displayedFrameName(), expected);
        EXPECT_EQ(popUp->position(), (engine::Point{100, 200}));
        EXPECT_FLOAT_EQ(popUp->scale(), 0.6f);

        step(7);  // its actions start with the next frame: 0.1 s in, fully swollen
        EXPECT_NEAR(popUp->scale(), 1.5f, 0.01f);
        step(11);  // 0.29 s
        EXPECT_EQ(popUp->parent(), battle_.get());
        step(2);  // past 0.3 s
        EXPECT_EQ(popUp->parent(), nullptr);
        EXPECT_FLOAT_EQ(popUp->scale(), 1.0f);
    }
}

}  // namespace
}  // namespace plane_test
