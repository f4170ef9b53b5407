// Helicopters: their attack timelines, spreads and rockets, contact with the plane, hits.

#include <cmath>

#include "battle/helicopter_sprite.h"
#include "enemy_fixture.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/support/log_capture.h"

namespace {

// Runs a helicopter through exact counts of 60 Hz frames, then reads what it did from the sky's
// record, the score data and the sounds played. The sky notes each node as it is added, so
// bullets, pop-ups and the shadow can be checked after they have gone. The contact test uses the
// open battle layer instead, because it needs the real plane. Time moves only when a test steps,
// so expected times are frame counts. A test that reads a helicopter after it may have left its
// parent holds it in a RefPtr.
class HelicopterTest : public EnemyTest {
protected:
    CHelicopterSprite* heli(ENEMY_KINDS kind, engine::Point start = {160, 800}) {
        return addHelicopter(kind, start);
    }
    // Steps until the helicopter has left its parent; the seconds that took.
    float secondsUntilGone(engine::RefPtr<CHelicopterSprite> made) {
        // Counts from the call, so callers add the time they have already stepped. One that never
        // leaves stops the loop at 1200 frames and gives 20 s, which fails the callers' time
        // checks.
        int frames = 0;
        while (made->parent() && frames < 20 * 60) {
            step();
            ++frames;
        }
        return static_cast<float>(frames) / 60;
    }
};

TEST_F(HelicopterTest, KindFourDescendsAttacksFourTimesAndLeavesWithoutScore) {
    engine::RefPtr<CHelicopterSprite> made = heli(ENEMY_HELICOPTER_1);
    stepActionTo(1.0f);
    EXPECT_NEAR(made->position().y, 560, 1e-3) << "0.3 of the height in 1 s";
    const float seconds = secondsUntilGone(made) + 1.0f;
    EXPECT_NEAR(seconds, 6.5f, 0.1f);
    const auto shots = sky_->addedOf<CBullet>();
    // Four attacks of two volleys, each a spread of three: 4 * 2 * 3 = 24.
    EXPECT_EQ(shots.size(), 24u);
    for (CBullet* shot : shots) {
        EXPECT_EQ(shot->getKind(), 2);
        EXPECT_EQ(shot->displayedFrameName(), "Bullet_04_01.png");
        EXPECT_EQ(shot->getData().damage, 13);
    }
    EXPECT_EQ(game().getCurScore(), 0);
    EXPECT_TRUE(popUps().empty());
    EXPECT_TRUE(sky_->addedOf<engine::Sprite>().front()->parent() == nullptr) << "its shadow";
}

TEST_F(HelicopterTest, SpreadsFollowTheNoseAtTheMomentOfFiring) {
    heli(ENEMY_HELICOPTER_1);
    // The descent, the turn, the first volley (about 1.5 s).
    for (int frame = 0; frame < 100 && sky_->addedOf<CBullet>().empty(); ++frame) {
        step();
    }
    const auto first = sky_->addedOf<CBullet>();
    ASSERT_EQ(first.size(), 3u);
    // The first bullet of a volley flies along the nose itself, so the line from it to the marker
    // gives the nose without knowing where on the helicopter it left.
    const engine::Point nose = (aim_->position() - first[0]->position()).normalized();
    const engine::Point left = nose.rotatedBy(engine::degreesToRadians(25));
    const engine::Point right = nose.rotatedBy(engine::degreesToRadians(-25));
    const engine::Point expected[] = {nose, left, right};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(first[i]->getData().dir.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(first[i]->getData().dir.y, expected[i].y, 1e-3) << i;
        EXPECT_FLOAT_EQ(first[i]->getData().speed, 300);
    }
    // The plane moves away; the second volley, a quarter second later, goes the same way.
    aim_->setPosition({400, 100});
    // 15 frames are the quarter second. From the helicopter's centre at (160, 560) the old aim has
    // an x direction of about 0.17 and the new one about 0.46, so a volley that aimed again would
    // fail the 1e-3 tolerance.
    step(15);
    const auto both = sky_->addedOf<CBullet>();
    ASSERT_EQ(both.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(both[3 + i]->getData().dir.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(both[3 + i]->getData().dir.y, expected[i].y, 1e-3) << i;
    }
}

TEST_F(HelicopterTest, KindFiveFiresThreeRocketsAndLeavesAfterEightSeconds) {
    engine::RefPtr<CHelicopterSprite> made = heli(ENEMY_HELICOPTER_2, {320, 800});
    step();
    const float seconds = secondsUntilGone(made) + 1.0f / 60;
    EXPECT_NEAR(seconds, 8.0f, 0.1f);
    const auto rockets = sky_->addedOf<CBullet>();
    ASSERT_EQ(rockets.size(), 3u);
    // Goes through the records rather than the bullets because the z order is kept in the record.
    for (const Added& added : sky_->added) {
        if (auto* rocket = dynamic_cast<CBullet*>(added.node.get())) {
            EXPECT_EQ(rocket->getKind(), 5);
            EXPECT_EQ(rocket->getData().damage, 26);
            EXPECT_EQ(added.zOrder, 30);
        }
    }
    EXPECT_EQ(rockets.front()->getData().dir, engine::Point(-1, 0)) << "it starts to the left";
}

TEST_F(HelicopterTest, WithoutAPlaneToAimAtItHovers) {
    aim_->removeFromParent();
    CHelicopterSprite* made = heli(ENEMY_HELICOPTER_1);
    // 300 frames are 5 s, well past the 1.5 s or so at which the first volley comes when there is
    // a plane. aim_ must not be used after its removal.
    step(300);
    EXPECT_NE(made->parent(), nullptr);
    EXPECT_NEAR(made->position().y, 560, 1e-3);
    EXPECT_TRUE(sky_->addedOf<CBullet>().empty());
}

TEST_F(HelicopterTest, ContactCostsThePlaneMoreThanItsHitPointsAndTheHelicopterNothing) {
    // Under the plane, clear of its own fire.
    CHelicopterSprite* made =
        add(makeHelicopter(ENEMY_HELICOPTER_1, plane()->position() - engine::Point{0, 55}), 31);
    // plane() ran before the helicopter was made, so the frames that open the battle could not
    // release it. Later calls of plane() take no frames.
    const int hp = made->getData().hp;
    step();
    EXPECT_TRUE(plane()->isDead());
    EXPECT_EQ(made->getData().hp, hp);
    EXPECT_TRUE(made->isCheck());
    EXPECT_EQ(game().getCurScore(), 0);
}

TEST_F(HelicopterTest, ExactlyZeroSurvivesAndAKillShowsTheHelicoptersPopUps) {
    engine::RefPtr<CHelicopterSprite> made = heli(ENEMY_HELICOPTER_1, {240, 700});
    stepActionTo(1.0f);
    ASSERT_TRUE(made->isCheck());
    // Uses up the hit points exactly; the next single point makes them negative and kills.
    made->underAttack(450);
    EXPECT_TRUE(made->isCheck());
    made->underAttack(1);
    EXPECT_FALSE(made->isCheck());
    EXPECT_EQ(game().getCurScore(), 100);
    EXPECT_EQ(game().getDesAirScoreByIndex(ENEMY_HELICOPTER_1), 1);
    EXPECT_EQ(effectsPlayed("sounds/Explode02.ogg"), 1);
    expectKillPopUps(made->position(), "CN_Assess04.png", 48);
    // Ten explosion frames of 0.1 s, then it goes.
    step(59);
    // 59 frames are just short of the explosion's 1 s, and three more pass it.
    EXPECT_NE(made->parent(), nullptr);
    step(3);
    EXPECT_EQ(made->parent(), nullptr);
}

TEST_F(HelicopterTest, AHitFlashesTheBodyRedForATenthOfASecond) {
    CHelicopterSprite* made = heli(ENEMY_HELICOPTER_1, {240, 700});
    stepActionTo(1.0f);
    engine::Node* body = made->children().front();
    made->underAttack(1);
    EXPECT_EQ(body->colour(), (engine::Rgb{255, 0, 0}));
    // Five frames, 0.083 s, fall short of the tenth; two more reach it.
    step(5);
    EXPECT_EQ(body->colour(), (engine::Rgb{255, 0, 0}));
    step(2);
    EXPECT_EQ(body->colour(), (engine::Rgb{255, 255, 255}));
}

TEST_F(HelicopterTest, WithoutItsPictureItIsNotSentAndSaysSo) {
    engine::SpriteFrameCache::shared().removeFrameByName("NPC_Plane07.png");
    // Must stand before the helicopter is made, since the error is counted before any frame is
    // stepped.
    engine::testing::LogCapture log;
    engine::RefPtr<CHelicopterSprite> made = heli(ENEMY_HELICOPTER_1);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(made->isCheck());
    made->underAttack(1000);
    EXPECT_EQ(game().getCurScore(), 0);
    step();
    EXPECT_EQ(made->parent(), nullptr) << "gone at its first update";
}

TEST_F(HelicopterTest, BulletsCannotHitItInTheTopSeventyPoints) {
    CHelicopterSprite* made = heli(ENEMY_HELICOPTER_2, {240, 800});
    // The limit is y = 730: one frame leaves the centre above it, and half a second of the descent
    // brings it below.
    step();
    EXPECT_FALSE(made->isCheck()) << "centre at about 796";
    stepActionTo(0.5f);  // 120 points down: centre at about 680
    EXPECT_TRUE(made->isCheck());
}

}  // namespace
