// What the bosses show and leave to chance: the twin-gun boss's explosion shows (over which part,
// the lower half of it, the shrinking death), the five-part boss's hidden base, the gun-turret
// boss's share of extra rockets and the drones' pair speeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "boss_fixture.h"
#include "bosses/boss_five.h"
#include "bosses/boss_four.h"
#include "bosses/boss_seven.h"
#include "bosses/boss_six.h"

namespace {

// The helpers watch a show from outside: they find the sprite that carries the explosions, record
// where it pauses, and compare those points with the box of a body part.
class BossShowsAndChances : public SpriteBossFixture {
protected:
    // The empty sprite the explosion shows run on: drawn above the parts, at z-order 34.
    static engine::Node* effectSpriteOf(const engine::Node* boss) {
        // If several children match, the last one is returned; with no match the result is null,
        // which the caller has to check.
        engine::Node* found = nullptr;
        for (engine::Node* child : boss->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->displayedFrameName().empty() && child->zOrder() == 34) {
                found = child;
            }
        }
        return found;
    }
    // Where the effect sprite rests over `seconds` (it holds each point while an explosion
    // plays), leaving out where it stood at first.
    static std::vector<engine::Point> restPoints(const engine::Node* effect, float seconds) {
        // A point counts once the sprite has the same position in two successive frames, and a
        // longer rest adds it only once. Starting at A, the frames A A B B B C C give B and C.
        std::vector<engine::Point> points;
        engine::Point start = effect->position();
        engine::Point last = start;
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            advanceFrames();
            const engine::Point at = effect->position();
            const bool resting = at == last;
            if (resting && at != start && (points.empty() || points.back() != at)) {
                points.push_back(at);
            }
            last = at;
        }
        return points;
    }
    // Every point lies in the lower half of the part's picture box, and they spread over it.
    static void expectInLowerHalfOf(const std::vector<engine::Point>& points,
                                    const engine::Node* part) {
        const engine::Size size = part->contentSize();
        // The part's position is the centre of its picture, so half the size leads to the lower
        // left corner. Part and effect sprite are both children of the boss, so their positions
        // compare directly, even while the boss shrinks.
        const engine::Point corner =
            part->position() - engine::Point{size.width / 2, size.height / 2};
        // With fewer points the spread checks below would say little.
        ASSERT_GE(points.size(), 8u);
        float highest = -1e9f;
        float left = 1e9f;
        float right = -1e9f;
        for (const engine::Point& p : points) {
            EXPECT_GE(p.x, corner.x - 0.01f);
            EXPECT_LE(p.x, corner.x + size.width + 0.01f);
            EXPECT_GE(p.y, corner.y - 0.01f);
            EXPECT_LE(p.y, corner.y + size.height / 2 + 0.01f);
            highest = std::max(highest, p.y);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        // Points kept to the bottom quarter would pass the box checks above, so at least one has
        // to lie higher.
        EXPECT_GT(highest, corner.y + size.height / 4) << "up to the middle, not only the bottom";
        EXPECT_GT(right - left, size.width / 3) << "across the part";
    }
};

TEST_F(BossShowsAndChances, TwinGunShowsRunOverTheLeftThenTheRightLowerPart) {
    playLevel(6);
    auto* boss = enter<CBossSix>(6);
    ASSERT_TRUE(reachStage(2, 10.0f));
    engine::Node* effect = effectSpriteOf(boss);
    ASSERT_NE(effect, nullptr);
    const engine::Node* leftLower = partShowing(boss, "Boss06_Body04_01.png");
    ASSERT_NE(leftLower, nullptr);
    EXPECT_EQ(leftLower->position(), (engine::Point{142, 78.925f}));
    boss->underAttack(boss->bossFrame().hp);
    // The stage changes within the hit itself, with no frame run in between.
    EXPECT_EQ(boss->bossFrame().stage, 3);
    expectInLowerHalfOf(restPoints(effect, 8.0f), leftLower);
    ASSERT_TRUE(reachStage(4, 3.0f));

    std::vector<engine::Sprite*> lowers;
    // After the first show both lower parts display the same picture, so the name no longer
    // singles one out and the larger x decides.
    for (engine::Node* child : boss->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->displayedFrameName() == "Boss06_Body04_02.png") {
            lowers.push_back(sprite);
        }
    }
    ASSERT_EQ(lowers.size(), 2u);
    const engine::Node* rightLower =
        lowers[0]->position().x > lowers[1]->position().x ? lowers[0] : lowers[1];
    EXPECT_EQ(rightLower->position(), (engine::Point{258, 78.925f}));
    boss->underAttack(boss->bossFrame().hp);
    EXPECT_EQ(boss->bossFrame().stage, 11);
    advanceSeconds(2.0f);
    // From 1 to 0.5 in 10 s is 0.05 a second, which leaves 0.9 after 2 s.
    EXPECT_NEAR(boss->scale(), 0.9f, 0.01f) << "shrinking toward half size over 10 s";
    expectInLowerHalfOf(restPoints(effect, 6.0f), rightLower);
}

TEST_F(BossShowsAndChances, FivePartBaseStaysHiddenThroughTheFight) {
    playLevel(4);
    auto* boss = enter<CBossFour>(4);
    // The part is looked up by its picture, which works although it is hidden, and the same
    // pointer is then checked in both fights and in the death show.
    const engine::Node* base = partShowing(boss, "Boss04_Base.png");
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->isVisible());
    ASSERT_TRUE(reachStage(2, 10.0f));
    EXPECT_FALSE(base->isVisible());
    boss->underAttack(boss->bossFrame().hp);
    ASSERT_TRUE(reachStage(4, 12.0f));
    EXPECT_FALSE(base->isVisible());
    boss->underAttack(boss->bossFrame().hp);
    advanceSeconds(3.0f);
    EXPECT_FALSE(base->isVisible()) << "nor while it dies";
}

TEST_F(BossShowsAndChances, GunTurretSendsARocketWithThreeStraightShotsInTen) {
    playLevel(5);
    enter<CBossFive>(5);
    ASSERT_TRUE(reachStage(2));
    int shots = 0;
    int rockets = 0;
    for (int minute = 0; minute < 4; ++minute) {
        // Each minute is counted on its own; without the clearing, earlier shots would be added to
        // the totals again.
        layer_->added.clear();
        advanceSeconds(60.0f);
        shots += static_cast<int>(bulletsOfMotion(0).size());
        rockets += static_cast<int>(bulletsOfMotion(5).size());
    }
    // Four minutes are 14400 frames, and one shot every 31 frames gives about 464.
    ASSERT_GE(shots, 450);  // one every 31 frames
    const double share = static_cast<double>(rockets) / static_cast<double>(shots);
    // The share may stray 0.045 either side of 0.3. For 464 shots that allows 119 to 160 rockets.
    EXPECT_GT(share, 0.255);
    EXPECT_LT(share, 0.345);
}

TEST_F(BossShowsAndChances, DronePairsFlyAtOneHundredFiftyToTwoHundredFifty) {
    playLevel(7);
    enter<CBossSeven>(7);
    // That leaves 32.5 s of firing: five drones with two shots a second each make about 325 shots,
    // a little over the 300 asked for below.
    advanceSeconds(40.0f);  // five drones, a pair a second each from 7.5 s on
    std::vector<float> speeds;
    const std::vector<engine::Point> v = velocities(bulletsOfMotion(2));
    for (const engine::Point& velocity : v) {
        speeds.push_back(velocity.length());
    }
    ASSERT_GE(speeds.size(), 300u);
    float sum = 0;
    for (float s : speeds) {
        sum += s;
    }
    // The slowest and fastest shots must come within about 6 of the limits 150 and 250 without
    // passing them, and the mean must lie near 200. Together these catch a range that is too
    // narrow, too wide or lopsided.
    const auto [low, high] = std::minmax_element(speeds.begin(), speeds.end());
    EXPECT_GE(*low, 149.9f);
    EXPECT_LT(*low, 156.0f);
    EXPECT_GT(*high, 244.0f);
    EXPECT_LT(*high, 250.1f);
    EXPECT_NEAR(sum / static_cast<float>(speeds.size()), 200.0f, 7.0f);
}

}  // namespace
