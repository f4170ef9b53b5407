// Bullet looks, straight and swaying motion, spin, and leaving the screen.

#include <algorithm>
#include <cmath>

#include "combat_fixture.h"

namespace {

using BulletTest = CombatTest;

// One bullet to make and the look it must come out with: tag, type, kind and direction go into
// bullet(), and the picture name, turn and size are checked on the result.
struct LookCase {
    int tag;
    int type;
    BULLET_KINDS kind;
    engine::Point dir;
    const char* frame;
    float rotation;  // NAN: any (a random crescent turn)
    float scale;
};

// The look is settled when the bullet is made: nothing here is added to a scene or stepped. Side
// and type can overrule the direction, as with type 5 flying left: an enemy's is turned to -90 at
// half size, a player's stays at 0 and full size.
TEST_F(BulletTest, TypeAndKindChooseTheLook) {
    const LookCase cases[] = {
        {combat_tag::kEnemyBullet, 0, 0, {1, 1}, "Bullet_01_01.png", 45, 1},
        {combat_tag::kEnemyBullet, 2, 3, {0, -1}, "Bullet_04_01.png", 180, 1},
        // Type 11 gets the sine-ball look only with kind 11; otherwise its kind's picture.
        {combat_tag::kPlayerBullet, 11, 10, {1, 0}, "Bullet_11_01.png", 90, 1},
        {combat_tag::kPlayerBullet, 11, 11, {1, 0}, "Bullet_11_01.png", 0, 1},
        {combat_tag::kPlayerBullet, 10, 2, {1, 0}, "Bullet_11_01.png", 0, 1},
        {combat_tag::kPlayerBullet, 13, 11, {0, 1}, "Bullet_11_01.png", 0, 1},
        {combat_tag::kPlayerBullet, 0, 13, {0, 1}, "Bullet_13_01.png", NAN, 1},
        {combat_tag::kPlayerBullet, 4, 4, {1, 1}, "Bullet_05_01.png", 0, 1},
        {combat_tag::kEnemyBullet, 5, 5, {-1, 0}, "Bullet_06_01.png", -90, 0.5f},
        {combat_tag::kPlayerBullet, 5, 5, {-1, 0}, "Bullet_06_01.png", 0, 1},
        {combat_tag::kPlayerBullet, 6, 6, {1, 1}, "Bullet_07_01.png", 0, 1},
        {combat_tag::kEnemyBullet, 7, 7, {0, -1}, "Bullet_08_01.png", 180, 1},
        {combat_tag::kEnemyBullet, 8, 8, {0, 1}, "Bullet_09_01.png", 180, 0.3f},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind);
        CBullet* made = bullet(c.tag, c.type, {240, 400}, c.dir, 100, c.kind);
        EXPECT_EQ(made->tag(), c.tag);
        // getKind() gives back the data's type, not the kind that chose the picture: type 2 made
        // with kind 3 must answer 2.
        EXPECT_EQ(made->getKind(), c.type);
        EXPECT_EQ(made->displayedFrameName(), c.frame);
        if (!std::isnan(c.rotation)) {
            EXPECT_NEAR(made->rotation(), c.rotation, 1e-3);
        }
        EXPECT_FLOAT_EQ(made->scale(), c.scale);
        EXPECT_TRUE(made->isCheck());
    }
}

// Rotation is clockwise from straight up and is compared unwrapped, so the range matters as well
// as the direction. Down and left gives 225 and not -135, while straight left gives -90. For (1,
// -3) the angle past the right is atan(3) = 71.565, and 90 + 71.565 = 161.565.
TEST_F(BulletTest, TurnsTowardItsDirectionInEveryQuadrant) {
    const struct {
        engine::Point dir;
        float rotation;
    } cases[] = {
        {{0, 1}, 0},         {{1, 1}, 45},         {{1, 0}, 90},   {{1, -1}, 135},
        {{0, -1}, 180},      {{-1, -1}, 225},      {{-1, 0}, -90}, {{-1, 1}, -45},
        {{1, -3}, 161.565f}, {{-3, -1}, 251.565f}, {{0, 0}, 0}};  // no direction: up, not a
                                                                  // rotation that is not a number
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << ", " << c.dir.y);
        EXPECT_NEAR(bullet(combat_tag::kEnemyBullet, 0, {}, c.dir)->rotation(), c.rotation, 1e-3);
    }
}

TEST_F(BulletTest, AnimatedLooksCycleThroughTheirKindsFrames) {
    CBullet* laser = bullet(combat_tag::kEnemyBullet, 7, {240, 400}, {0, 1}, 0, 7);
    scene_->addChild(laser);
    step(2);
    EXPECT_EQ(laser->displayedFrameName(), "Bullet_08_01.png");
    advanceSeconds(0.1f);
    EXPECT_EQ(laser->displayedFrameName(), "Bullet_08_02.png");
    // With the 0.1 s before it this makes 0.4 s, one round of four pictures at about 0.1 s each.
    advanceSeconds(0.3f);  // four frames, then from the first again
    EXPECT_EQ(laser->displayedFrameName(), "Bullet_08_01.png");
}

// One flight of a second: after is the start (240, 100) plus dir times speed, and spin is the gain
// over 60 updates. Type 3 with (0.6, 0.8) at 100 moves by (60, 80) to (300, 180); a spin of 360 is
// 6 degrees an update, and type 12's 1080 is 18.
struct MotionCase {
    int type;
    engine::Point dir;
    float speed;
    engine::Point after;  // position after 60 updates from (240, 100)
    float spin;           // rotation gained in those updates
};

TEST_F(BulletTest, MovesAlongItsDirectionAndSpinsByType) {
    const MotionCase cases[] = {
        {0, {0, 1}, 300, {240, 400}, 0},         {2, {0, 1}, 300, {240, 400}, 360},
        {3, {0.6f, 0.8f}, 100, {300, 180}, 360}, {4, {0, 1}, 120, {240, 220}, 0},
        {6, {0, 1}, 600, {240, 700}, 0},         {7, {-1, 0}, 120, {120, 100}, 0},
        {9, {0, 1}, 60, {240, 160}, 0},          {12, {0, 1}, 60, {240, 160}, 1080},
    };
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        CBullet* made = bullet(combat_tag::kPlayerBullet, c.type, {240, 100}, c.dir, c.speed);
        const float startRotation = made->rotation();
        scene_->addChild(made);
        step(60);
        EXPECT_NEAR(made->position().x, c.after.x, 0.05);
        EXPECT_NEAR(made->position().y, c.after.y, 0.05);
        EXPECT_NEAR(made->rotation() - startRotation, c.spin, 0.05);
        made->removeFromParent();
    }
}

// Types 10 and 11 sway as mirror images. At speed 450 one sway takes 0.8 s, or 48 updates, so the
// quarter at update 12 is the far point: 240 + 90 = 330 for type 10 and 240 - 90 = 150 for type
// 11.
TEST_F(BulletTest, SineBallSwaysAboutItsStartWithTheSpeedsPeriod) {
    for (int type : {10, 11}) {
        BULLET_DATA data;
        data.type = type;
        data.speed = 450;
        data.dir = {0, 1};
        data.sway = 90;
        CBullet* ball = CBullet::createBullet(combat_tag::kPlayerBullet, data, 10);
        ball->setPosition({240, 0});
        scene_->addChild(ball);
        step();  // the first update: no sway yet
        EXPECT_FLOAT_EQ(ball->position().x, 240);
        float lowest = 240, highest = 240;
        for (int frame = 1; frame <= 48; ++frame) {  // 0.8 s
            step();
            lowest = std::min(lowest, ball->position().x);
            highest = std::max(highest, ball->position().x);
            if (frame == 12) {  // a quarter sway: the mirrored ball goes left first
                EXPECT_NEAR(ball->position().x, type == 10 ? 330 : 150, 0.5) << type;
            }
        }
        EXPECT_GE(lowest, 150);
        EXPECT_LE(highest, 330);
        EXPECT_NEAR(ball->position().x, 240, 2) << "a whole sway in 0.8 s";
        // The climb is not held back in the first update as the sway is: 49 updates at 450 points
        // per second give 367.5.
        EXPECT_NEAR(ball->position().y, 450 * 49 * kFrame, 0.1);
        ball->removeFromParent();
    }
}

TEST_F(BulletTest, CrescentDriftGrowsByTheFrame) {
    BULLET_DATA data;
    data.type = 12;
    // No flight speed, so any change of x is the drift alone.
    data.speed = 0;
    data.sway = 7;
    CBullet* crescent = CBullet::createBullet(combat_tag::kPlayerBullet, data, 12);
    crescent->setPosition({0, 400});
    scene_->addChild(crescent);
    step(60);
    const float before = crescent->position().x;
    step();  // the update after 1 s of flight
    EXPECT_NEAR(crescent->position().x - before, 7, 1e-3);
    // Per frame, not per second: at 30 frames a second the same age gives the same step.
    data.type = 13;
    CBullet* mirrored = CBullet::createBullet(combat_tag::kPlayerBullet, data, 12);
    mirrored->setPosition({480, 400});
    scene_->addChild(mirrored);
    // Thirty updates of 1/30 s bring the mirrored one to the same age of 1 s. A step scaled by the
    // frame time would be twice as long here, 14 points instead of 7.
    step(30, 1.0f / 30);
    const float mirroredBefore = mirrored->position().x;
    step(1, 1.0f / 30);
    EXPECT_NEAR(mirrored->position().x - mirroredBefore, -7, 1e-3);
}

TEST_F(BulletTest, LeavesOnceMoreThanItsOwnSizeOffScreen) {
    battle();
    // Kind 0 is 10 x 26: exactly its height below the bottom edge still counts as on screen.
    engine::RefPtr<CBullet> stays = add(bullet(combat_tag::kEnemyBullet, 0, {240, -26}), 30);
    // The references keep the bullets alive after the layer lets go of them, so that parent() can
    // still be asked. Their speed is 0, so each is judged where it was put.
    engine::RefPtr<CBullet> leaves = add(bullet(combat_tag::kEnemyBullet, 0, {240, -26.5f}), 30);
    engine::RefPtr<CBullet> right = add(bullet(combat_tag::kEnemyBullet, 0, {490.5f, 400}), 31);
    ASSERT_EQ(layer_->enemyBullets()->count(), 3u);
    step();
    EXPECT_NE(leaves->parent(), nullptr) << "marked in the first update, gone in the next";
    EXPECT_FALSE(leaves->isCheck());
    step();
    EXPECT_EQ(leaves->parent(), nullptr);
    EXPECT_EQ(right->parent(), nullptr);
    EXPECT_NE(stays->parent(), nullptr);
    EXPECT_EQ(layer_->enemyBullets()->count(), 1u);
    EXPECT_TRUE(layer_->enemyBullets()->contains(stays.get()));
}

TEST_F(BulletTest, WithoutABattleItFliesHitsNothingAndLeaves) {
    ASSERT_EQ(g_GameLayer, nullptr);
    engine::Node* demo = engine::Node::create();
    scene_->addChild(demo);
    auto* decoy = FakeTarget::make(combat_tag::kEnemyPlane, {240, 300});
    demo->addChild(decoy);
    engine::RefPtr<CBullet> rocket =
        bullet(combat_tag::kPlayerBullet, 5, {240, 100}, {0, 1}, 600, 5);
    // Starts below the decoy in the same column and reaches y 580 in 30 updates, so it flies right
    // through it.
    engine::RefPtr<CBullet> shot = bullet(combat_tag::kPlayerBullet, 0, {240, 280}, {0, 1}, 600);
    demo->addChild(rocket.get(), 40);
    demo->addChild(shot.get(), 40);
    step(30);
    EXPECT_EQ(rocket->getTarget(), nullptr);
    EXPECT_FLOAT_EQ(rocket->position().x, 240);
    EXPECT_EQ(decoy->hits, 0);
    // 90 updates in all would carry the rocket to y 1000 and the shot to 1180, both far above the
    // top at 800.
    step(60);
    EXPECT_EQ(rocket->parent(), nullptr);
    EXPECT_EQ(shot->parent(), nullptr);
}

}  // namespace
