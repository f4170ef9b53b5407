// Hit tests: player bullets against the targets, enemy bullets against the plane, the shield's
// reflection, and shooting down enemy rockets.

#include "combat_fixture.h"

namespace {

// Starts each test with a running battle and a living plane, so bullets added to the layer are
// tested against real game state.
class BulletHitTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        battle();
    }
    // The bullet has zero speed and stays where it is put, so a single step() tests the overlap at
    // that point.
    CBullet* playerShot(engine::Point at, int damage = 10) {
        return add(bullet(combat_tag::kPlayerBullet, 0, at, {0, 1}, 0, 0, damage), 40);
    }
};

TEST_F(BulletHitTest, OnlyTheFirstOverlappedTargetInListOrderIsHitAndOnlyOnce) {
    // Stands first in the list and right under the shot, but cannot be hit, so the search has to
    // pass over it. The other two are ten points to either side, so list order decides between
    // them, not distance.
    FakeTarget* hidden = add(FakeTarget::make(combat_tag::kEnemyPlane, {240, 400}), 31);
    hidden->hittable = false;
    FakeTarget* first = add(FakeTarget::make(combat_tag::kHelicopter, {250, 400}), 31);
    FakeTarget* second = add(FakeTarget::make(combat_tag::kEnemyPlane, {230, 400}), 31);
    // The reference keeps the bullet readable after it has left the tree.
    engine::RefPtr<CBullet> shot = playerShot({240, 400}, 12);
    step();
    EXPECT_EQ(hidden->hits, 0);
    EXPECT_EQ(first->damageTaken, 12);
    EXPECT_EQ(second->hits, 0);
    EXPECT_FALSE(shot->isCheck());
    // Further updates show that the spent bullet neither hits again nor moves on to the second
    // target.
    step(3);
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(second->hits, 0);
    EXPECT_EQ(shot->parent(), nullptr);
}

TEST_F(BulletHitTest, OrdinaryTargetsFillTheBombGaugeTheBossAndRocketsDoNot) {
    game().selecteLevel(3);
    for (int tag : {combat_tag::kEnemyPlane, combat_tag::kGroundUnit, combat_tag::kHelicopter,
                    combat_tag::kBossDrone}) {
        SCOPED_TRACE(tag);
        // Starting from zero each time lets the gain of one hit, 0.3, be read separately for each
        // kind of target.
        game().resetBombPercentage();
        FakeTarget* aim = add(FakeTarget::make(tag, {240, 400}), 31);
        playerShot({240, 400});
        step();
        EXPECT_EQ(aim->hits, 1);
        EXPECT_NEAR(game().getBombPercentage(), 0.3f, 1e-5);
        // The target must leave both the list and the tree, or it would take the next round's shot
        // at the same spot.
        layer_->targets()->remove(aim);
        aim->removeFromParent();
    }
    game().resetBombPercentage();
    FakeBoss* boss = add(FakeBoss::make({200, 380, 80, 40}), 34);
    CBullet* rocket = add(bullet(combat_tag::kEnemyBullet, 5, {240, 600}, {0, 1}, 0, 5), 30);
    // The shots are 200 points apart, so one meets the boss rectangle, y 380 to 420, and the other
    // the rocket.
    playerShot({240, 400});
    playerShot({240, 600});
    step();
    EXPECT_EQ(boss->damageTaken, 10);
    EXPECT_TRUE(rocket->isCheck()) << "30 hit points, 10 taken";
    EXPECT_FLOAT_EQ(game().getBombPercentage(), 0);
}

TEST_F(BulletHitTest, TheBossIsHitFromTheSecondLevelOnAndInEndlessByTheDrawnBoss) {
    // Level 16 is the endless one, where the drawn boss decides: this fake one is hit when 3 is
    // drawn and left alone when 1 is.
    const struct {
        int level;
        int endlessBoss;
        bool hit;
    } cases[] = {{1, 0, false}, {2, 0, true}, {15, 0, true}, {16, 3, true}, {16, 1, false}};
    FakeBoss* boss = add(FakeBoss::make({200, 380, 80, 40}), 34);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " boss " << c.endlessBoss);
        game().selecteLevel(c.level);
        game().setEndlessBossID(c.endlessBoss);
        // All rows share one boss, so its damage is cleared before each shot.
        boss->damageTaken = 0;
        CBullet* shot = playerShot({240, 400});  // the level is read when a bullet is made
        step();
        EXPECT_EQ(boss->damageTaken > 0, c.hit);
        EXPECT_EQ(shot->isCheck(), !c.hit);
        // A shot that missed is still live and would strike the boss in the next row.
        shot->removeFromParent();
    }
    // Only its hit rectangle counts, not its node's box.
    game().selecteLevel(2);
    // This point lies outside the hit rectangle, x 200 to 280 and y 380 to 420. The node is
    // enlarged before the step, so a test against its size would show up as damage.
    playerShot({100, 100});
    boss->setContentSize({480, 800});
    step();
    EXPECT_EQ(boss->damageTaken, 0);
}

TEST_F(BulletHitTest, AShotDownRocketFliesOnAtZeroThenExplodesAndGoes) {
    engine::RefPtr<CBullet> rocket =
        add(bullet(combat_tag::kEnemyBullet, 5, {240, 600}, {0, -1}, 0, 5), 30);
    playerShot({240, 600}, 30);
    step();
    EXPECT_TRUE(rocket->isCheck()) << "exactly its 30 hit points: it flies on";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the last digit changes with the flight animation.
    EXPECT_EQ(rocket->displayedFrameName().rfind("Bullet_06_0", 0), 0u);
    // One more point takes the rocket from zero to below zero, which is what destroys it.
    CBullet* secondShot = playerShot({240, 600}, 1);
    step();
    EXPECT_FALSE(secondShot->isCheck());
    EXPECT_FALSE(rocket->isCheck());
    EXPECT_EQ(rocket->displayedFrameName(), "Bullet_06_EX.png");
    EXPECT_EQ(rocket->runningActionCount(), 0u) << "animation and growth stopped";
    // It can no longer be chosen or hit.
    CBullet* hunter = add(bullet(combat_tag::kPlayerBullet, 5, {240, 100}, {0, 1}, 0, 5), 40);
    CBullet* third = playerShot({240, 600}, 50);
    step();
    EXPECT_EQ(hunter->getTarget(), nullptr);
    EXPECT_TRUE(third->isCheck());
    // Ten explosion frames of 0.066 s, then it leaves the battle one update later.
    step(39);
    // The ten pictures last 0.66 s, about 39.6 updates. Forty have run since the rocket was hit,
    // and the two below make sure that it has gone.
    EXPECT_NE(rocket->parent(), nullptr);
    step(2);
    EXPECT_EQ(rocket->parent(), nullptr);
    EXPECT_FALSE(layer_->targets()->contains(rocket.get()));
}

TEST_F(BulletHitTest, EnemyBulletsHitALivingPlaneOnly) {
    const engine::Point at = plane()->position();
    CBullet* shot = add(bullet(combat_tag::kEnemyBullet, 2, at, {0, -1}, 0, 3, 17), 30);
    step();
    EXPECT_LT(planeHealth(), 1.0f);
    EXPECT_FALSE(shot->isCheck());
    // The second bullet starts at the same point as the first, so the plane's death is the only
    // thing that changes the outcome.
    killPlane();
    CBullet* passing = add(bullet(combat_tag::kEnemyBullet, 2, at, {0, -1}, 0, 3, 17), 30);
    step(3);
    EXPECT_TRUE(passing->isCheck()) << "it flies through the dead plane";
}

TEST_F(BulletHitTest, TheShieldTurnsBackBulletsFromAboveWithinReach) {
    const engine::Point planeAt = plane()->position();
    plane()->addItem(ITEM_SHIELD_TAKEN);
    // The two points straight above the plane bracket the reach: 63.5 is turned back and 64.5 is
    // not. The slanted ones lie about 42 and 47 points away, well within it.
    const struct {
        engine::Point offset;  // from the plane
        int type;
        bool reflected;
    } cases[] = {
        {{0, -1}, 2, false},  // below the plane's centre
        {{0, 63.5f}, 0, true},  {{30, 30}, 7, true},
        {{0, 64.5f}, 2, false}, {{45, 15}, 5, true},  // a rocket too, which leaves the targets
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        CBullet* shot = add(
            bullet(combat_tag::kEnemyBullet, c.type, planeAt + c.offset, {0, -1}, 0, c.type), 30);
        step();
        EXPECT_EQ(shot->tag(), c.reflected ? combat_tag::kPlayerBullet : combat_tag::kEnemyBullet);
        if (c.reflected) {
            // The new direction runs from the plane's centre through the bullet, whatever way it
            // came: {30, 30} gives about {0.71, 0.71} although the bullet was heading straight
            // down.
            const engine::Point away = c.offset.normalized();
            EXPECT_NEAR(shot->getData().dir.x, away.x, 1e-5);
            EXPECT_NEAR(shot->getData().dir.y, away.y, 1e-5);
            EXPECT_FALSE(layer_->targets()->contains(shot));
        }
        // Clears the bullet away so that it cannot take part in the next row.
        shot->removeFromParent();
    }
}

TEST_F(BulletHitTest, AReflectedBulletStillHurtsThePlaneThenHitsEnemies) {
    const engine::Point planeAt = plane()->position();
    plane()->addItem(ITEM_SHIELD_TAKEN);
    // Overlapping the plane as it is turned back: the plane still takes the hit.
    CBullet* close = add(
        bullet(combat_tag::kEnemyBullet, 2, planeAt + engine::Point{0, 5}, {0, -1}, 0, 3, 9), 30);
    step();
    EXPECT_EQ(close->tag(), combat_tag::kPlayerBullet);
    EXPECT_FALSE(close->isCheck());
    // Kept to show at the end that the second bullet did the plane no harm.
    const float hurt = planeHealth();
    EXPECT_LT(hurt, 1.0f);
    // Clear of the plane, it flies back along the line it came in on, into an enemy, and
    // fills the gauge.
    CBullet* far = add(bullet(combat_tag::kEnemyBullet, 2, planeAt + engine::Point{30, 40},
                              {-0.6f, -0.8f}, 300, 3, 9),
                       30);
    // The bullet starts 50 points from the plane at {30, 40} and is sent out along {0.6, 0.8}. The
    // enemy stands on the same line at 115 points, since {69, 92} is 115 times that direction.
    FakeTarget* enemy =
        add(FakeTarget::make(combat_tag::kEnemyPlane, planeAt + engine::Point{69, 92}), 31);
    step();
    ASSERT_EQ(far->tag(), combat_tag::kPlayerBullet);
    // At 300 points a second the bullet covers 5 points an update, so the 65 points to the enemy's
    // centre take 13 updates, within these 20.
    step(20);
    EXPECT_EQ(enemy->damageTaken, 9);
    EXPECT_NEAR(game().getBombPercentage(), 0.3f, 1e-5);
    EXPECT_FLOAT_EQ(planeHealth(), hurt) << "the plane was hit once";
}

}  // namespace
