// The weapon demo: volleys by plane and demo level, the main-gun patterns bullet by bullet, the
// item weapons by level and their records, and the bullets dropped once they leave the screen.
#include <set>

#include "battle/battle_angles.h"
#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "frontend/main_menu/main_menu_fixture.h"

namespace {

// One bullet of a volley: where it starts in bullet widths and heights from the muzzle, how it
// moves and what it shows.
struct DemoShot {
    // Negative is to the left of the muzzle: -0.5 starts the bullet half its width to the left.
    float dxInWidths;
    // Negative lowers the start: -0.33 puts the bullet about a third of its height below the
    // muzzle.
    float dyInHeights;
    // The test normalises this before comparing: (0.4, 2.5) has a length of about 2.53 and becomes
    // roughly (0.158, 0.987).
    float dirX, dirY;  // before normalising
    int motion;
    // Zero for bullets that fly straight; on plane 4 the three pairs differ only in this value.
    float sway;
};

// The expected volley of one plane at demo level 2, where the main gun fires its full six bullets.
struct DemoPattern {
    int plane;
    float speed;
    const char* picture;  // the start of its frames' names ("Bullet_08_" for picture 7)
    // In firing order, because shot i is compared with the i-th bullet added.
    DemoShot shots[6];
};

class WeaponDemoTest : public MainMenuTest {
protected:
    // The demo's bullets added since `before` of them existed.
    std::vector<CBullet*> newBullets(size_t before) const {
        // New bullets are appended, so everything from the old count on is new. The count has to
        // be taken right before firing: once frames pass, bullets off the screen are dropped and
        // the indices shift. The pointers do not own the bullets.
        std::vector<CBullet*> added;
        const auto* all = view()->getDemoBullets();
        for (size_t i = before; i < all->count(); ++i) {
            added.push_back(static_cast<CBullet*>(all->at(i)));
        }
        return added;
    }
    size_t bulletCount() const { return view()->getDemoBullets()->count(); }
    // Raises the demo level the way its one-second timer does.
    void raiseDemoLevelTo(int level) {
        // Tests for inequality because the level wraps from 8 to 0, so a lower target is reached
        // by going round. A target outside 0 to 8 would never end the loop.
        while (view()->getDemoLevel() != level) {
            view()->updatelevel(1.0f);
        }
    }
    // Bullets start from the position of the showcase node, so every expected place is measured
    // from there.
    engine::Point muzzle() const { return showcase()->position(); }
};

TEST_F(WeaponDemoTest, VolleyGrowsWithTheDemoLevel) {
    openOnPlane(1);
    const struct {
        int level;
        // Two more bullets for each level up to six at level 2, after which the volley stops
        // growing.
        size_t bullets;
    } cases[] = {{0, 2}, {1, 4}, {2, 6}, {5, 6}, {8, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        raiseDemoLevelTo(c.level);
        // Bullets of the earlier rounds are still tracked, so each round counts only what its own
        // shot adds.
        const size_t before = bulletCount();
        view()->shoot(0.1f);
        const std::vector<CBullet*> volley = newBullets(before);
        ASSERT_EQ(volley.size(), c.bullets);
        for (CBullet* bullet : volley) {
            EXPECT_EQ(bullet->tag(), combat_tag::kPlayerBullet);
            EXPECT_EQ(bullet->parent(), view());
            EXPECT_EQ(bullet->zOrder(), 1);
            // Demo bullets are only for show and must carry no damage.
            EXPECT_EQ(bullet->getData().damage, 0);
        }
    }
}

TEST_F(WeaponDemoTest, SecondPlaneFiresEveryBulletFromOnePointSwayingApart) {
    openOnPlane(2);
    raiseDemoLevelTo(2);
    view()->shoot(0.1f);
    const std::vector<CBullet*> volley = newBullets(0);
    ASSERT_EQ(volley.size(), 6u);
    for (size_t i = 0; i < volley.size(); ++i) {
        EXPECT_EQ(volley[i]->position(), muzzle());
        // Kinds 10 and 11 take turns through the volley; from a common starting point only the
        // opposite sways separate the bullets.
        EXPECT_EQ(volley[i]->getKind(), i % 2 == 0 ? 10 : 11) << "opposite sways";
    }
}

TEST_F(WeaponDemoTest, FirstPlaneSpreadsItsVolleyByBulletWidths) {
    openOnPlane(1);
    raiseDemoLevelTo(2);
    view()->shoot(0.1f);
    const std::vector<CBullet*> volley = newBullets(0);
    ASSERT_EQ(volley.size(), 6u);
    // The first bullet's size stands for all six, so the expected places hold only while the
    // volley uses pictures of one size.
    const float w = volley[0]->contentSize().width;
    const float h = volley[0]->contentSize().height;
    const engine::Point s = muzzle();
    // Three pairs mirrored about the muzzle: 0.25, 0.75 and 1.25 widths to each side, each pair a
    // further 0.33 of a height lower.
    const engine::Point expected[] = {{s.x - 0.25f * w, s.y},
                                      {s.x + 0.25f * w, s.y},
                                      {s.x - 0.75f * w, s.y - 0.33f * h},
                                      {s.x + 0.75f * w, s.y - 0.33f * h},
                                      {s.x - 1.25f * w, s.y - 0.66f * h},
                                      {s.x + 1.25f * w, s.y - 0.66f * h}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(volley[i]->position().x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(volley[i]->position().y, expected[i].y, 0.01f) << i;
    }
}

TEST_F(WeaponDemoTest, FifthPlaneAlternatesItsSwingingBullets) {
    openOnPlane(5);
    raiseDemoLevelTo(2);
    view()->shoot(0.25f);  // s = sin(0.785) * 0.113, well away from 0
    std::vector<CBullet*> volley = newBullets(0);
    ASSERT_EQ(volley.size(), 6u);
    std::vector<float> startX;
    for (CBullet* bullet : volley) {
        // Kept before any frame runs, because the swing shows only as a change from the starting
        // place.
        startX.push_back(bullet->position().x);
    }
    advanceFrames();
    const int sides[] = {+1, -1, -1, +1, +1, -1};  // A, D, E with +s; B, C, F with -s
    for (size_t i = 0; i < 6; ++i) {
        const float moved = volley[i]->position().x - startX[i];
        // The product is positive only if the bullet moved to its expected side: -2 with side -1
        // gives 2. A bullet that did not move fails as well.
        EXPECT_GT(moved * sides[i], 0.0f) << i;
    }
}

TEST_F(WeaponDemoTest, ItemWeaponsJoinFromLevelThree) {
    openOnPlane(3);
    const struct {
        int level;
        // Nothing up to level 2, then three bullets at level 3, two more at each of levels 4 and
        // 5, and one at level 6: 3 + 2 + 2 + 1 = 8.
        size_t bullets;
    } cases[] = {{0, 0}, {2, 0}, {3, 3}, {4, 5}, {5, 7}, {6, 8}, {8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        raiseDemoLevelTo(c.level);
        const size_t before = bulletCount();
        view()->fireSubBullet(0.3f);
        EXPECT_EQ(newBullets(before).size(), c.bullets);
    }
}

TEST_F(WeaponDemoTest, ItemWeaponsByKindPlaceAndTurn) {
    openOnPlane(1);
    raiseDemoLevelTo(6);
    view()->fireSubBullet(0.3f);
    const std::vector<CBullet*> shots = newBullets(0);
    // The checks below go by index up to 7, so they need exactly this volley.
    ASSERT_EQ(shots.size(), 8u);
    const engine::Point s = muzzle();
    // Heights above the muzzle, highest first; the three shots are stacked on one vertical line.
    const float superGunHeights[] = {45, 30, 15};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shots[i]->getKind(), 6);
        EXPECT_EQ(shots[i]->position(), (engine::Point{s.x, s.y + superGunHeights[i]}));
    }
    EXPECT_EQ(shots[3]->getKind(), 0);
    EXPECT_EQ(shots[4]->getKind(), 0);
    // The side bullets fly sideways and, like every plain bullet, point where they fly.
    EXPECT_EQ(shots[3]->getData().dir, (engine::Point{1, 0}));
    EXPECT_EQ(shots[4]->getData().dir, (engine::Point{-1, 0}));
    EXPECT_FLOAT_EQ(shots[3]->rotation(), battle_angles::rotationToward({1, 0}));
    EXPECT_FLOAT_EQ(shots[4]->rotation(), battle_angles::rotationToward({-1, 0}));
    EXPECT_EQ(shots[5]->getKind(), 5);
    EXPECT_FLOAT_EQ(shots[5]->rotation(), 50.0f);
    EXPECT_EQ(shots[6]->getKind(), 5);
    // 310 is 360 - 50, the mirror image of the other rocket.
    EXPECT_FLOAT_EQ(shots[6]->rotation(), 310.0f);
    EXPECT_EQ(shots[7]->getKind(), 4);
    // Side shots, rockets and fire ball all start at the muzzle itself; only the first three are
    // raised.
    for (int i = 3; i < 8; ++i) {
        EXPECT_EQ(shots[i]->position(), s);
    }
}

TEST_F(WeaponDemoTest, BulletsThatLeftTheScreenAreDropped) {
    openOnPlane(1);
    // A cycle of nine one-second levels runs more than three times in this span.
    advanceSeconds(30.0f);  // every level, side bullets included, many times over
    const size_t tracked = bulletCount();
    // If bullets were never dropped, the count would keep growing with time and pass any fixed
    // bound.
    EXPECT_LT(tracked, 150u) << "the tracked bullets stay bounded";
    // Firing stops first, so that the last sweep deals only with bullets already in flight.
    view()->stopShoot();
    advanceSeconds(0.5f);
    // Called by hand because bullets may have left the screen since the timer last ran; the loop
    // below allows none of them.
    view()->checkOutOfScreen(1.0f);
    const engine::Rect screen{0, 0, 480, 800};
    for (const auto& bullet : *view()->getDemoBullets()) {
        EXPECT_TRUE(bullet->boundingBox().intersects(screen));
        // A bullet still tracked must also still be in the scene, so the list and the view's
        // children agree.
        EXPECT_EQ(bullet->parent(), view());
    }
}

TEST_F(WeaponDemoTest, MainGunsOfTheThirdFourthAndSixthPlane) {
    const DemoPattern patterns[] = {
        {3,
         900,
         "Bullet_08_",
         {{-0.5f, 0, 0, 1, 7, 0},
          {0.5f, 0, 0, 1, 7, 0},
          {0.25f, 0, 0.4f, 2.5f, 7, 0},
          {-0.25f, 0, -0.4f, 2.5f, 7, 0},
          {-1.25f, 0, -0.7f, 2.5f, 7, 0},
          {1.25f, 0, 0.7f, 2.5f, 7, 0}}},
        {4,
         500,
         "Bullet_13_",
         {{0.5f, 0, 0, 1, 12, 1},
          {-0.5f, 0, 0, 1, 13, 1},
          {0.5f, 0, 0, 1, 12, 7},
          {-0.5f, 0, 0, 1, 13, 7},
          {0.5f, 0, 0, 1, 12, 12},
          {-0.5f, 0, 0, 1, 13, 12}}},
        {6,
         900,
         "Bullet_02_",
         {{-0.5f, 0, 0, 1, 0, 0},
          {0.5f, 0, 0, 1, 0, 0},
          {0.25f, -0.33f, 0.5f, 2.5f, 0, 0},
          {-0.25f, -0.33f, -0.5f, 2.5f, 0, 0},
          {-1.25f, -0.33f, -0.8f, 2.5f, 0, 0},
          {1.25f, -0.33f, 0.8f, 2.5f, 0, 0}}},
    };
    for (const DemoPattern& pattern : patterns) {
        SCOPED_TRACE(::testing::Message() << "plane " << pattern.plane);
        openOnPlane(pattern.plane);
        // Level 2 is the lowest level with all six main-gun bullets, and the item weapons do not
        // join before level 3.
        raiseDemoLevelTo(2);
        const size_t before = view()->getDemoBullets()->count();
        view()->shoot(0.1f);
        const std::vector<CBullet*> volley = newBullets(before);
        ASSERT_EQ(volley.size(), 6u);
        const engine::Point s = muzzle();
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const DemoShot& shot = pattern.shots[i];
            // Each bullet's own size is used here, so the offsets hold even if the pictures in a
            // volley differ in size.
            const float w = volley[i]->contentSize().width;
            const float h = volley[i]->contentSize().height;
            // For the fifth bullet of plane 3 the factor is -1.25, so it starts one and a quarter
            // widths left of the muzzle.
            EXPECT_NEAR(volley[i]->position().x, s.x + shot.dxInWidths * w, 0.01f);
            EXPECT_NEAR(volley[i]->position().y, s.y + shot.dyInHeights * h, 0.01f);
            const BULLET_DATA& data = volley[i]->getData();
            const engine::Point dir = engine::Point{shot.dirX, shot.dirY}.normalized();
            EXPECT_NEAR(data.dir.x, dir.x, 1e-5f);
            EXPECT_NEAR(data.dir.y, dir.y, 1e-5f);
            EXPECT_EQ(data.type, shot.motion);
            EXPECT_FLOAT_EQ(data.speed, pattern.speed);
            EXPECT_FLOAT_EQ(data.sway, shot.sway);
        }
        // An animated bullet shows the frames of its picture once it runs.
        advanceFrames();
        for (CBullet* bullet : volley) {
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means that the frame name begins with the picture's prefix.
            EXPECT_EQ(bullet->displayedFrameName().rfind(pattern.picture, 0), 0u)
                << bullet->displayedFrameName();
        }
    }
}

TEST_F(WeaponDemoTest, RocketsFlyAlongOneAndAHalfByOneAndTheFireBallAtSevenHundred) {
    openOnPlane(1);
    raiseDemoLevelTo(6);
    view()->fireSubBullet(0.3f);
    const std::vector<CBullet*> shots = newBullets(0);
    ASSERT_EQ(shots.size(), 8u);  // three super-gun shots, two side shots, two rockets, a ball
    const struct {
        // Position in the volley: super gun 0 to 2, side shots 3 and 4, rockets 5 and 6, fire ball
        // 7. One super-gun shot stands for its three.
        size_t index;
        int motion;
        float speed;
        engine::Point dir;  // as given: the rockets' is not normalised
    } expected[] = {
        {0, 6, 900, {0, 1}},    {3, 0, 900, {1, 0}},     {4, 0, 900, {-1, 0}},
        {5, 5, 500, {1.5f, 1}}, {6, 5, 500, {-1.5f, 1}}, {7, 4, 700, {0, 1}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.index);
        const BULLET_DATA& data = shots[e.index]->getData();
        EXPECT_EQ(data.type, e.motion);
        EXPECT_FLOAT_EQ(data.speed, e.speed);
        // Compared exactly and without normalising: the rockets' (1.5, 1) has a length of about
        // 1.8, not 1. No frame may run between firing and this check.
        EXPECT_EQ(data.dir, e.dir) << "as made, before a homing step turns it";
    }
}

}  // namespace
