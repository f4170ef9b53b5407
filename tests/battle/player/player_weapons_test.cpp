// The plane's own guns: the volley of each plane kind and fire power, the burst rhythm, the
// sweep of plane kind 4 and the muzzle flash.

#include <cmath>
#include <set>

#include "battle/bullet.h"
#include "battle/player_volleys.h"
#include "plane_fixture.h"

namespace plane_test {
namespace {

// Checks the guns on two levels. The volley function is first called directly and compared, shot
// by shot, with a written table of patterns and with the sweep at chosen fire clocks. Then real
// planes fly under a recording parent, and the frames in which its record grows give the rhythm of
// the guns. Because the record only grows, a test clears it or starts from a plane already in
// flight before it counts.
struct Expected {
    float a, b;        // offset in bullet sizes
    float dirX, dirY;  // raw direction, before normalising
    int type;
    int picture;
    float sway;
};

// One row covers one plane kind at one fire power. The speed holds for all its shots, and their
// order matters because the check goes index by index.
struct Pattern {
    int kind, power;
    float speed;
    std::vector<Expected> shots;
};

// The table of patterns, written out bullet by bullet in creation order.
const std::vector<Pattern>& patterns() {
    // Built once, on the first call. Six kinds at three powers give 18 rows, and a row holds 2 + 2
    // x power shots. In kinds 1 and 3 the two shots of a pair share a sway and differ in type and
    // picture, 10 with 11 and 12 with 13.
    static const std::vector<Pattern> table = {
        {0, 0, 900, {{-0.25f, 0, 0, 1, 0, 0, 0}, {0.25f, 0, 0, 1, 0, 0, 0}}},
        {0,
         1,
         900,
         {{-0.25f, 0, 0, 1, 0, 0, 0},
          {0.25f, 0, 0, 1, 0, 0, 0},
          {-0.75f, -0.33f, 0, 1, 0, 0, 0},
          {0.75f, -0.33f, 0, 1, 0, 0, 0}}},
        {0,
         2,
         900,
         {{-0.25f, 0, 0, 1, 0, 1, 0},
          {0.25f, 0, 0, 1, 0, 1, 0},
          {-0.75f, -0.33f, 0, 1, 0, 1, 0},
          {0.75f, -0.33f, 0, 1, 0, 1, 0},
          {-1.25f, -0.66f, 0, 1, 0, 1, 0},
          {1.25f, -0.66f, 0, 1, 0, 1, 0}}},
        {1, 0, 450, {{0, 0, 0, 1, 10, 10, 45}, {0, 0, 0, 1, 11, 11, 45}}},
        {1,
         1,
         450,
         {{0, 0, 0, 1, 10, 10, 90},
          {0, 0, 0, 1, 11, 11, 90},
          {0, 0, 0, 1, 10, 10, 45},
          {0, 0, 0, 1, 11, 11, 45}}},
        {1,
         2,
         450,
         {{0, 0, 0, 1, 10, 10, 45},
          {0, 0, 0, 1, 11, 11, 45},
          {0, 0, 0, 1, 10, 10, 90},
          {0, 0, 0, 1, 11, 11, 90},
          {0, 0, 0, 1, 10, 10, 150},
          {0, 0, 0, 1, 11, 11, 150}}},
        {2, 0, 900, {{-0.5f, 0, 0, 1, 0, 7, 0}, {0.5f, 0, 0, 1, 0, 7, 0}}},
        {2,
         1,
         900,
         {{-0.5f, 0, 0, 1, 0, 7, 0},
          {0.5f, 0, 0, 1, 0, 7, 0},
          {-0.5f, -0.33f, -0.7f, 3.732f, 0, 7, 0},
          {0.5f, -0.33f, 0.7f, 3.732f, 0, 7, 0}}},
        {2,
         2,
         900,
         {{-1.25f, -0.33f, -0.7f, 2.5f, 0, 7, 0},
          {-0.25f, -0.33f, -0.4f, 2.5f, 0, 7, 0},
          {-0.5f, 0, 0, 1, 0, 7, 0},
          {0.5f, 0, 0, 1, 0, 7, 0},
          {0.25f, -0.33f, 0.4f, 2.5f, 0, 7, 0},
          {1.25f, -0.33f, 0.7f, 2.5f, 0, 7, 0}}},
        {3, 0, 500, {{0.5f, 0, 0, 1, 12, 12, 1}, {-0.5f, 0, 0, 1, 13, 13, 1}}},
        {3,
         1,
         500,
         {{0.5f, 0, 0, 1, 12, 12, 1},
          {-0.5f, 0, 0, 1, 13, 13, 1},
          {0.5f, 0, 0, 1, 12, 12, 7},
          {-0.5f, 0, 0, 1, 13, 13, 7}}},
        {3,
         2,
         500,
         {{0.5f, 0, 0, 1, 12, 12, 1},
          {-0.5f, 0, 0, 1, 13, 13, 1},
          {0.5f, 0, 0, 1, 12, 12, 7},
          {-0.5f, 0, 0, 1, 13, 13, 7},
          {0.5f, 0, 0, 1, 12, 12, 12},
          {-0.5f, 0, 0, 1, 13, 13, 12}}},
        // Kind 4 at fire clock 0: d is straight up; the sweep has its own test.
        {4, 0, 500, {{0.5f, 0, 0, 1, 9, 9, 1}, {-0.5f, 0, 0, 1, 9, 9, 1}}},
        {4,
         1,
         500,
         {{-0.5f, 0, 0, 1, 9, 9, 1},
          {1.5f, 0, 0, 1, 9, 9, 1},
          {0.5f, 0, 0, 1, 9, 9, 1},
          {-1.5f, 0, 0, 1, 9, 9, 1}}},
        {4,
         2,
         500,
         {{0.5f, 0, 0, 1, 9, 9, 1},
          {2.5f, 0, 0, 1, 9, 9, 1},
          {-1.5f, 0, 0, 1, 9, 9, 1},
          {-0.5f, 0, 0, 1, 9, 9, 1},
          {-2.5f, 0, 0, 1, 9, 9, 1},
          {1.5f, 0, 0, 1, 9, 9, 1}}},
        {5, 0, 900, {{-0.5f, 0, 0, 1, 0, 0, 0}, {0.5f, 0, 0, 1, 0, 0, 0}}},
        {5,
         1,
         900,
         {{-0.5f, 0, 0, 1, 0, 0, 0},
          {0.5f, 0, 0, 1, 0, 0, 0},
          {-0.5f, -0.33f, -0.8f, 3.732f, 0, 0, 0},
          {0.5f, -0.33f, 0.8f, 3.732f, 0, 0, 0}}},
        {5,
         2,
         900,
         {{-1.25f, -0.33f, -0.8f, 2.5f, 0, 1, 0},
          {-0.25f, -0.33f, -0.5f, 2.5f, 0, 1, 0},
          {-0.5f, 0, 0, 1, 0, 1, 0},
          {0.5f, 0, 0, 1, 0, 1, 0},
          {0.25f, -0.33f, 0.5f, 2.5f, 0, 1, 0},
          {1.25f, -0.33f, 0.8f, 2.5f, 0, 1, 0}}},
    };
    return table;
}

TEST(PlayerVolleys, EveryPlaneKindAndPowerFiresItsPattern) {
    for (const Pattern& pattern : patterns()) {
        SCOPED_TRACE(::testing::Message() << "kind " << pattern.kind << " power " << pattern.power);
        // 17 is a damage value found nowhere in the table, so it shows that the argument is
        // carried into every shot. Fire clock 0 keeps kind 4 upright.
        const auto shots = player_volleys::volley(pattern.kind, pattern.power, 17, 0.0f);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(shots.size(), pattern.shots.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(i);
            const Expected& e = pattern.shots[i];
            // The table keeps raw directions and the shots carry unit ones: (-0.7, 3.732) has
            // length 3.797 and becomes about (-0.184, 0.983).
            const float length = std::hypot(e.dirX, e.dirY);
            EXPECT_EQ(shots[i].data.type, e.type);
            EXPECT_EQ(shots[i].picture, e.picture);
            EXPECT_FLOAT_EQ(shots[i].data.speed, pattern.speed);
            EXPECT_FLOAT_EQ(shots[i].data.sway, e.sway);
            EXPECT_EQ(shots[i].data.damage, 17);
            EXPECT_NEAR(shots[i].data.dir.x, e.dirX / length, 1e-6f);
            EXPECT_NEAR(shots[i].data.dir.y, e.dirY / length, 1e-6f);
            EXPECT_EQ(shots[i].offset, (engine::Point{e.a, e.b}));
        }
    }
    // One past the last power and one past the last kind give an empty volley and no error.
    EXPECT_TRUE(player_volleys::volley(0, 3, 10, 0).empty());
    EXPECT_TRUE(player_volleys::volley(6, 0, 10, 0).empty());
}

// Plane kind 4's streams lean about 6.5 degrees at fire clock 0.5 s, mirrored, and fly almost
// straight near 1.0 s.
TEST(PlayerVolleys, KindFourSweepsMirroredStreams) {
    const auto leaning = player_volleys::volley(4, 0, 10, 0.5f);
    // x comes before y in atan2 here, so the angle is measured from straight up and is positive to
    // the right.
    const float degrees = std::atan2(leaning[0].data.dir.x, leaning[0].data.dir.y) * 180 / 3.14159f;
    EXPECT_NEAR(degrees, 6.49f, 0.02f);
    EXPECT_FLOAT_EQ(leaning[1].data.dir.x, -leaning[0].data.dir.x);
    EXPECT_FLOAT_EQ(leaning[1].data.dir.y, leaning[0].data.dir.y);
    // The swept direction is expected at unit length already, so speed alone sets how fast the
    // shot flies.
    EXPECT_NEAR(std::hypot(leaning[0].data.dir.x, leaning[0].data.dir.y), 1.0f, 1e-6f);

    const auto straight = player_volleys::volley(4, 0, 10, 1.0f);
    // At 0.5 s the sideways part is about 0.113, the sine of 6.49 degrees; here it has to be under
    // a hundredth of that.
    EXPECT_LT(std::fabs(straight[0].data.dir.x), 0.001f);
}

using PlayerWeapons = PlaneTest;

// The frames in which volleys leave, counted from 1 for the first frame of flight.
std::vector<int> volleyFrames(RecordingParent& battle, int frames, float dt) {
    std::vector<int> found;
    for (int frame = 1; frame <= frames; ++frame) {
        // Anything added to the parent counts, not bullets alone, and a frame is noted once
        // however many nodes it brings.
        const size_t before = battle.added.size();
        engine::Director::shared().step(dt);
        if (battle.added.size() > before) {
            found.push_back(frame);
        }
    }
    return found;
}

// Enters a plane and steps to its first frame of flight (activation runs before its update).
void stepToActivation(CPlayerSprite* plane, float dt) {
    // The limit of 120 frames, twice the entry time, ends the loop even if the plane does not
    // become active.
    for (int frame = 0; frame < 120 && plane->getCurState() == CPlayerSprite::kStateEntering;
         ++frame) {
        engine::Director::shared().step(dt);
    }
}

TEST_F(PlayerWeapons, VolleysComeFiveFramesApartInBurstsOfThreeAndFour) {
    CPlayerSprite* plane = addPlane();
    step(59);
    ASSERT_EQ(plane->getCurState(), CPlayerSprite::kStateEntering);
    battle_->added.clear();
    // 132 frames are meant to hold five whole bursts. Counting starts one frame short of
    // activation, so the first volley is inside the window.
    const auto frames = volleyFrames(*battle_, 26 * 5 + 2, kFrame);
    ASSERT_FALSE(frames.empty());
    // The plane became active during those frames; its guns had then run for four frames.
    std::vector<int> bursts{1};
    for (size_t i = 1; i < frames.size(); ++i) {
        // A gap of five frames continues the burst and a longer one opens the next. For example,
        // volleys at 5, 10, 15 and 27 give bursts of 3 and 1.
        const int gap = frames[i] - frames[i - 1];
        if (gap == 5) {
            ++bursts.back();
        } else {
            EXPECT_GT(gap, 5);
            bursts.push_back(1);
        }
    }
    // Drops a sixth burst that the window may have cut short. With fewer than five bursts the
    // missing ones become 0, and the comparison below fails.
    bursts.resize(5);
    // A multiset ignores order: exactly one of the five bursts has four volleys, wherever it
    // falls.
    std::multiset<int> sizes(bursts.begin(), bursts.end());
    EXPECT_EQ(sizes, (std::multiset<int>{3, 3, 3, 3, 4}));
}

TEST_F(PlayerWeapons, TheFirstVolleyComesOnTheFifthFrameOfFlight) {
    CPlayerSprite* plane = addPlane();
    stepToActivation(plane, kFrame);
    // Whatever the activation frame itself added is left out of the count.
    battle_->added.clear();
    const auto frames = volleyFrames(*battle_, 10, kFrame);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), 4);  // the activation frame was the first
}

TEST_F(PlayerWeapons, AtATenthOfASecondPerFrameTwoVolleysEveryFiveFrames) {
    flyingPlane();
    const auto frames = volleyFrames(*battle_, 15, 0.1f);
    ASSERT_GE(frames.size(), 4u);
    // The three differences 1, 5 and 6 describe pairs: two volleys in neighbouring frames, then
    // the next pair five frames after the first.
    EXPECT_EQ(frames[1] - frames[0], 1);
    EXPECT_EQ(frames[2] - frames[0], 5);
    EXPECT_EQ(frames[3] - frames[0], 6);
}

TEST_F(PlayerWeapons, AVolleyLeavesFromThePlaneInBulletSizesWithOneFlash) {
    CPlayerSprite* plane = flyingPlane();
    plane->addItem(ITEM_FIRE_DEFAULT);  // power 1: four bullets
    // Volleys are five frames apart, so five steps let out a single one, and exactly four bullets
    // are expected.
    step(5);
    const auto bullets = addedWithTag(combat_tag::kPlayerBullet);
    ASSERT_EQ(bullets.size(), 4u);
    // The same offsets as the table's row for kind 0 at power 1, here turned into points by the
    // size each bullet had when it was added.
    const engine::Point offsets[] = {{-0.25f, 0}, {0.25f, 0}, {-0.75f, -0.33f}, {0.75f, -0.33f}};
    for (size_t i = 0; i < bullets.size(); ++i) {
        EXPECT_EQ(bullets[i].zOrder, 40);
        // The record holds a reference to each node, so a bullet that has since left its parent
        // can still be asked.
        EXPECT_EQ(static_cast<CBullet*>(bullets[i].node.get())->getKind(), 0);
        EXPECT_FLOAT_EQ(bullets[i].position.x, 240 + offsets[i].x * bullets[i].size.width);
        EXPECT_FLOAT_EQ(bullets[i].position.y, 160 + offsets[i].y * bullets[i].size.height);
    }

    // Many volleys later there is still one flash, under the plane's pictures.
    step(60);
    int flashes = 0;
    for (engine::Node* child : plane->children()) {
        // The flash is recognised by its z-order alone; -1 draws it beneath children of order 0
        // and up. One flash for each volley would show up here as a growing count.
        if (child->zOrder() == -1) {
            ++flashes;
            // 12.5 is half of the plane's 25-point width, which centres the flash.
            EXPECT_EQ(child->position(), (engine::Point{12.5f, 55}));
        }
    }
    EXPECT_EQ(flashes, 1);
}

TEST_F(PlayerWeapons, TheGunsStopOutsideFlight) {
    CPlayerSprite* plane = flyingPlane();
    plane->setAutoFly();
    // A second would be long enough for several volleys in flight. The plane starts at the level
    // end point, so the stretch covers auto-fly and the state after it.
    step(60);
    EXPECT_TRUE(addedWithTag(combat_tag::kPlayerBullet).empty());
}

}  // namespace
}  // namespace plane_test
