// Where the bosses patrol in their fights: the corners of each route, followed for a whole round.
#include <gtest/gtest.h>

#include <algorithm>

#include "boss_fixture.h"
#include "bosses/boss_five.h"
#include "bosses/boss_four.h"
#include "bosses/boss_three.h"
#include "bosses/boss_two.h"

namespace {

// The box a boss's centre keeps to, and where it stands at its top (routes with one top point).
struct Route {
    float left, right, bottom, top;
    float xAtTop;
};

class BossPatrols : public SpriteBossFixture {
protected:
    // The route the boss flies over `seconds`, frame by frame.
    static Route follow(const engine::Node* boss, float seconds) {
        Route r{1e9f, -1e9f, 1e9f, -1e9f, 0};
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            const engine::Point at = boss->position();
            r.left = std::min(r.left, at.x);
            r.right = std::max(r.right, at.x);
            r.bottom = std::min(r.bottom, at.y);
            if (at.y > r.top) {
                r.top = at.y;
                r.xAtTop = at.x;
            }
            advanceFrames();
        }
        return r;
    }
    static void expectRoute(const Route& found, const Route& expected) {
        EXPECT_NEAR(found.left, expected.left, 0.5f);
        EXPECT_NEAR(found.right, expected.right, 0.5f);
        EXPECT_NEAR(found.bottom, expected.bottom, 0.5f);
        EXPECT_NEAR(found.top, expected.top, 0.5f);
        if (expected.top > expected.bottom) {  // a route with one highest point
            EXPECT_NEAR(found.xAtTop, expected.xAtTop, 0.5f);
        }
    }
};

TEST_F(BossPatrols, FirstFightRoutes) {
    const struct {
        int number;
        float settle;  // seconds of the fight before the round followed
        float round;   // seconds of one round
        Route route;
    } cases[] = {
        // (0.3 W, 0.7 H - 70) and (0.7 W, 0.7 H - 70), with bursts of 0.8 s at each end.
        {2, 0, 5.6f, {144, 336, 490, 490, 0}},
        // (0.2 W, H - 70) and (0.8 W, H - 70), 2 s each way.
        {3, 0, 4, {96, 384, 730, 730, 0}},
        // (0.3 W, 0.8 H - 70) and (0.7 W, 0.8 H - 70), 3 s each way.
        {4, 0, 6, {144, 336, 570, 570, 0}},
        // (0.8 W, 0.8 H - 35) and (0.2 W, 0.8 H - 35), after the first leg's climb.
        {5, 2.05f, 4, {96, 384, 605, 605, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        playLevel(c.number);
        engine::Node* boss = nullptr;
        switch (c.number) {
            case 2:
                boss = enter<CBossTwo>(2);
                break;
            case 3:
                boss = enter<CBossThree>(3);
                break;
            case 4:
                boss = enter<CBossFour>(4);
                break;
            default:
                boss = enter<CBossFive>(5);
                break;
        }
        ASSERT_TRUE(reachStage(2));
        advanceSeconds(c.settle);
        expectRoute(follow(boss, c.round), c.route);
        clearLayer();
    }
}

TEST_F(BossPatrols, PropellerSecondFightStopsAtThreePoints) {
    playLevel(2);
    auto* boss = enter<CBossTwo>(2);
    ASSERT_TRUE(reachStage(2));
    boss->underAttack(7500);
    ASSERT_TRUE(reachStage(4, 10.0f));
    // Where it holds still for half a second or more: each stop of three shots, 0.96 s.
    std::vector<engine::Point> stops;
    engine::Point last = boss->position();
    int still = 0;
    for (int frame = 0; frame < std::lround(2 * 3 * 1.96f / kFrame); ++frame) {
        advanceFrames();
        still = boss->position() == last ? still + 1 : 0;
        last = boss->position();
        if (still == 30) {
            stops.push_back(last);
        }
    }
    // (0.5 W, 0.9 H - 70), (0.3 W, 0.7 H - 70), (0.7 W, 0.7 H - 70), twice round.
    const std::vector<engine::Point> expected = {{240, 650}, {144, 490}, {336, 490},
                                                 {240, 650}, {144, 490}, {336, 490}};
    ASSERT_EQ(stops.size(), expected.size());
    for (size_t i = 0; i < stops.size(); ++i) {
        EXPECT_NEAR(stops[i].x, expected[i].x, 0.5f) << i;
        EXPECT_NEAR(stops[i].y, expected[i].y, 0.5f) << i;
    }
}

}  // namespace
