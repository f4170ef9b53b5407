// The weapon demo's main-gun patterns of the third, fourth and sixth plane bullet by bullet, and
// the records of its rockets and fire ball.
#include <string>

#include "battle/bullet.h"
#include "frontend/main_menu/main_menu_fixture.h"

namespace {

// One bullet of a volley: where it starts in bullet widths and heights from the muzzle, how it
// moves and what it shows.
struct DemoShot {
    float dxInWidths;
    float dyInHeights;
    float dirX, dirY;  // before normalising
    int motion;
    float sway;
};

struct DemoPattern {
    int plane;
    float speed;
    const char* picture;  // the start of its frames' names ("Bullet_08_" for picture 7)
    DemoShot shots[6];
};

class WeaponDemoPatternsTest : public MainMenuTest {
protected:
    std::vector<CBullet*> bulletsFrom(size_t before) const {
        std::vector<CBullet*> added;
        const auto* all = view()->getDemoBullets();
        for (size_t i = before; i < all->count(); ++i) {
            added.push_back(static_cast<CBullet*>(all->at(i)));
        }
        return added;
    }
    void raiseDemoLevelTo(int level) {
        while (view()->getDemoLevel() != level) {
            view()->updatelevel(1.0f);
        }
    }
    engine::Point muzzle() const { return view()->childByTag(48)->position(); }
};

TEST_F(WeaponDemoPatternsTest, MainGunsOfTheThirdFourthAndSixthPlane) {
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
        raiseDemoLevelTo(2);
        const size_t before = view()->getDemoBullets()->count();
        view()->shoot(0.1f);
        const std::vector<CBullet*> volley = bulletsFrom(before);
        ASSERT_EQ(volley.size(), 6u);
        const engine::Point s = muzzle();
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const DemoShot& shot = pattern.shots[i];
            const float w = volley[i]->contentSize().width;
            const float h = volley[i]->contentSize().height;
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
            EXPECT_EQ(bullet->displayedFrameName().rfind(pattern.picture, 0), 0u)
                << bullet->displayedFrameName();
        }
    }
}

TEST_F(WeaponDemoPatternsTest, RocketsFlyAlongOneAndAHalfByOneAndTheFireBallAtSevenHundred) {
    openOnPlane(1);
    raiseDemoLevelTo(6);
    view()->fireSubBullet(0.3f);
    const std::vector<CBullet*> shots = bulletsFrom(0);
    ASSERT_EQ(shots.size(), 8u);  // three super-gun shots, two side shots, two rockets, a ball
    const struct {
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
        EXPECT_EQ(data.dir, e.dir) << "as made, before a homing step turns it";
    }
}

}  // namespace
