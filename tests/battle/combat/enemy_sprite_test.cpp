// Enemy planes: routes, weapons, the mine layer, hits, death and ramming.

#include <cmath>

#include "battle/enemy_sprite.h"
#include "enemy_fixture.h"

namespace {

// Flies enemy planes in the recording sky and reads the results from its log, which keeps what was
// added with its place, layer and frame. enemy() makes a plane and puts it into the sky; a test
// then steps the frames and looks for shots, mines, shadows, items or pop-ups among the additions,
// and in the game data for score and kills. Enemy fire aims at the marker aim_, not at a real
// plane. Only the ramming test opens the battle, since it needs a player's plane that can be hurt,
// and hands the layer a plane straight from makeEnemy().
class EnemySpriteTest : public EnemyTest {
protected:
    static CEnemySprite* makeEnemy(int attitude, engine::Point start,
                                   ENEMY_KINDS kind = ENEMY_PLANE_1,
                                   ENEMY_WEAPON weapon = WEAPON_NONE) {
        FLY_DATA spawn;
        spawn.attitude = attitude;
        spawn.startPos = start;
        spawn.kind = kind;
        return CEnemySprite::createEnemy(kind, spawn, weapon);
    }
    // An enemy in the sky.
    CEnemySprite* enemy(int attitude, engine::Point start, ENEMY_KINDS kind = ENEMY_PLANE_1,
                        ENEMY_WEAPON weapon = WEAPON_NONE) {
        CEnemySprite* made = makeEnemy(attitude, start, kind, weapon);
        sky_->addChild(made, 31);
        return made;
    }
    static engine::Point centre(const engine::Node* node) { return node->boundingBox().centre(); }
    // The name of the visible NPC_Plane picture among the plane's children, since the pictures are
    // child sprites. An empty string means that none is shown, which the death test uses to see
    // the plane hidden.
    static std::string shownPicture(const CEnemySprite* plane) {
        for (engine::Node* child : plane->children()) {
            auto* picture = dynamic_cast<engine::Sprite*>(child);
            if (picture && picture->isVisible() &&
                picture->displayedFrameName().rfind("NPC_Plane", 0) == 0) {
                return picture->displayedFrameName();
            }
        }
        return "";
    }
    // Read from the log, so shots that have since left the sky still count; the checks for no
    // further shot depend on that.
    std::vector<CBullet*> shots() const { return sky_->addedOf<CBullet>(); }
};

struct RouteCase {
    int attitude;
    engine::Point start;
    ENEMY_KINDS kind;
    float seconds;
    engine::Point centre;  // of the plane's box
    const char* picture;   // "" when it does not matter
};

TEST_F(EnemySpriteTest, RoutesPassTheirPointsAtTheirTimes) {
    // The circling routes turn about their start point: route 5 opens 336 above (-100, 365), at y
    // 701, and 1.5 s later is 336 to the right of it, at x 236. Routes 9 and 10 do the same with
    // 168, opening on the left at 240 - 168 = 72 and on the right at 408.
    const RouteCase cases[] = {
        {0, {200, 730}, ENEMY_PLANE_1, 1.5f, {200, 315}, "NPC_Plane01_0004.png"},
        {1, {-100, 565}, ENEMY_PLANE_2, 1.5f, {240, 565}, "NPC_Plane02_0004.png"},
        {2, {580, 565}, ENEMY_PLANE_1, 0.75f, {410, 565}, ""},
        {3, {0, 730}, ENEMY_PLANE_1, 1.5f, {290, 315}, "NPC_Plane01_0007.png"},
        {4, {480, 730}, ENEMY_PLANE_1, 1.5f, {190, 315}, "NPC_Plane01_0001.png"},
        {5, {-100, 365}, ENEMY_PLANE_1, 0, {-100, 701}, "NPC_Plane01_0001.png"},
        {5, {-100, 365}, ENEMY_PLANE_1, 1.5f, {236, 365}, ""},
        {6, {580, 365}, ENEMY_PLANE_1, 1.5f, {244, 365}, "NPC_Plane01_0007.png"},
        {7, {-100, 365}, ENEMY_PLANE_1, 0, {-100, 29}, ""},
        {7, {-100, 365}, ENEMY_PLANE_1, 1.5f, {236, 365}, ""},
        {8, {580, 365}, ENEMY_PLANE_1, 1.5f, {244, 365}, ""},
        {9, {240, 730}, ENEMY_PLANE_1, 0, {72, 730}, ""},
        {9, {240, 730}, ENEMY_PLANE_3, 1.5f, {240, 562}, ""},
        {10, {240, 730}, ENEMY_PLANE_1, 0, {408, 730}, ""},
        {10, {240, 730}, ENEMY_PLANE_1, 1.5f, {240, 562}, ""},
        {11, {-100, 0}, ENEMY_PLANE_1, 1.5f, {256.38f, 356.38f}, "NPC_Plane01_0002.png"},
        {12, {580, 0}, ENEMY_PLANE_1, 1.5f, {223.62f, 356.38f}, "NPC_Plane01_0006.png"},
        {13, {580, 730}, ENEMY_PLANE_1, 1.5f, {283.02f, 433.02f}, ""},
        {14, {-100, 730}, ENEMY_PLANE_1, 1.5f, {196.98f, 433.02f}, ""},
        // At the kind's speed: the mine layer's 700 / 50 = 14 s, the gunship's 1000 / 150 s.
        {17, {530, 600}, ENEMY_MINE_LAYER, 7, {215, 600}, "NPC_Plane05_0004.png"},
        {19, {240, 900}, ENEMY_GUNSHIP, 10.0f / 3, {240, 400}, "NPC_Plane06_0004.png"},
        // Routes without a path stay put.
        {15, {100, 500}, ENEMY_PLANE_1, 4, {100, 500}, ""},
        {16, {100, 500}, ENEMY_PLANE_1, 4, {100, 500}, ""},
        {20, {100, 500}, ENEMY_PLANE_1, 4, {100, 500}, ""},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "route " << c.attitude << " at " << c.seconds);
        engine::RefPtr<CEnemySprite> plane = enemy(c.attitude, c.start, c.kind);
        // One update more than the time asks, as the first only starts the route: 1.5 s takes 91
        // updates and 0 s takes one.
        stepActionTo(c.seconds);
        ASSERT_NE(plane->parent(), nullptr);
        EXPECT_NEAR(centre(plane.get()).x, c.centre.x, 1.0);
        EXPECT_NEAR(centre(plane.get()).y, c.centre.y, 1.0);
        if (*c.picture) {
            EXPECT_EQ(shownPicture(plane.get()), c.picture);
        }
        plane->removeFromParent();
    }
}

TEST_F(EnemySpriteTest, ARouteThatEndsTakesThePlaneAndItsShadowAwayWithoutScore) {
    engine::RefPtr<CEnemySprite> plane = enemy(1, {-100, 565});
    auto shadows = sky_->addedOf<engine::Sprite>();
    ASSERT_EQ(shadows.size(), 1u);
    engine::Sprite* shadow = shadows.front();
    EXPECT_EQ(shadow->displayedFrameName(), "Shadow.png");
    EXPECT_EQ(sky_->added[1].zOrder, 21);
    step(31);
    // The shadow follows the box's lower-right corner and the plane's turn.
    EXPECT_NEAR(shadow->position().x, plane->boundingBox().minX() + 84, 1e-3);
    EXPECT_NEAR(shadow->position().y, plane->boundingBox().minY(), 1e-3);
    EXPECT_FLOAT_EQ(shadow->rotation(), 270);
    stepActionTo(3.0f);
    EXPECT_EQ(plane->parent(), nullptr);
    EXPECT_EQ(shadow->parent(), nullptr);
    EXPECT_EQ(game().getCurScore(), 0);
    EXPECT_TRUE(popUps().empty());
}

// With 300 planes, 180 shots are expected. The limits of 150 and 210 lie about 3.5 standard
// deviations away (one is about 8.5), so chance alone seldom breaks them.
TEST_F(EnemySpriteTest, TheAimedShotComesOnTheFirstFrameSixTimesInTen) {
    constexpr int kPlanes = 300;
    std::vector<CEnemySprite*> planes;
    for (int i = 0; i < kPlanes; ++i) {
        planes.push_back(enemy(15, {40.0f + i % 400, 600}, ENEMY_PLANE_1, WEAPON_AIMED_SHOT));
    }
    step();
    // Read after one update, while the shots still stand where they were fired. At 250 points per
    // second they move about 4 points an update, and the corner worked out from their position
    // would then be wrong.
    const std::vector<CBullet*> fired = shots();
    EXPECT_GT(fired.size(), kPlanes * 0.5);
    EXPECT_LT(fired.size(), kPlanes * 0.7);
    for (CBullet* shot : fired) {
        EXPECT_EQ(shot->getKind(), 2);
        EXPECT_FLOAT_EQ(shot->getData().speed, 250);
        EXPECT_EQ(shot->getData().damage, 13);
        EXPECT_EQ(shot->displayedFrameName(), "Bullet_04_01.png");
        // Aimed from the box's lower-left corner, leaving from its centre.
        const engine::Point from = shot->position() - engine::Point{42, 33.5f};
        const engine::Point aim = (aim_->position() - from).normalized();
        EXPECT_NEAR(shot->getData().dir.x, aim.x, 1e-5);
        EXPECT_NEAR(shot->getData().dir.y, aim.y, 1e-5);
    }
    step(300);
    EXPECT_EQ(shots().size(), fired.size()) << "never a second shot";
}

TEST_F(EnemySpriteTest, TheFanWeaponFiresTenShotsOnceAndShotsGrowWithTheLevel) {
    game().selecteLevel(3);
    CEnemySprite* plane = enemy(15, {240, 600}, ENEMY_PLANE_2, WEAPON_FAN);
    step();
    const std::vector<CBullet*> fan = shots();
    ASSERT_EQ(fan.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // The fan is not even about the vertical: x runs from -0.8 for the first shot through 0
        // for the sixth to 0.64 for the tenth, before the length is brought to 1.
        const engine::Point dir = engine::Point{0.16f * i - 0.8f, -1}.normalized();
        EXPECT_NEAR(fan[i]->getData().dir.x, dir.x, 1e-5);
        EXPECT_NEAR(fan[i]->getData().dir.y, dir.y, 1e-5);
        EXPECT_FLOAT_EQ(fan[i]->getData().speed, 400);
        EXPECT_EQ(fan[i]->getData().damage, 13 + 4 * 2);
        EXPECT_EQ(fan[i]->position(), centre(plane));
    }
    step(300);
    EXPECT_EQ(shots().size(), 10u);
}

TEST_F(EnemySpriteTest, TheGunshipFiresOnItsFirstFrameAndAtEveryTick) {
    enemy(19, {240, 900}, ENEMY_GUNSHIP, WEAPON_AIMED_EVERY_TICK);
    step();
    EXPECT_EQ(shots().size(), 1u) << "in its first update";
    // 400 updates in all, the gunship's 1000 / 150 = 6.7 s of route. Shots 49 updates apart from
    // the first one on give nine, so at least eight is asked.
    step(399);
    std::vector<std::uint64_t> frames;
    for (const Added& added : sky_->added) {
        if (auto* shot = dynamic_cast<CBullet*>(added.node.get())) {
            EXPECT_EQ(shot->displayedFrameName(), "Bullet_10_01.png");
            EXPECT_EQ(shot->getData().damage, 27);
            frames.push_back(added.frame);
        }
    }
    ASSERT_GE(frames.size(), 8u);
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i] - frames[i - 1], 49u) << "0.8 s and the frame that passes it";
    }
}

TEST_F(EnemySpriteTest, TheMineLayerLaysNineMinesAsItCrossesTheTenths) {
    enemy(17, {530, 600}, ENEMY_MINE_LAYER, WEAPON_LAYS_MINES);
    step(14 * 60);
    std::vector<float> laidAt;
    for (const Added& added : sky_->added) {
        auto* mine = dynamic_cast<CEnemySprite*>(added.node.get());
        if (mine && mine->getData().kind == ENEMY_MINE) {
            EXPECT_EQ(added.zOrder, 30);
            laidAt.push_back(added.position.x);
        }
    }
    ASSERT_EQ(laidAt.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const float tenth = 48.0f * (9 - i);
        EXPECT_LT(laidAt[i], tenth);
        // The layer makes 315 points in 7 s, or 0.75 an update, so the first update past a line is
        // less than 1 beyond it.
        EXPECT_GT(laidAt[i], tenth - 1) << "as soon as it is below";
    }
    EXPECT_EQ(game().getAirScoreByIndex(ENEMY_MINE), 0);
}

TEST_F(EnemySpriteTest, AMineLayerPastTheLastTenthLaysOneMineAFrame) {
    // At x 30 it is already past the last line at 48, so the nine mines are due at once and come
    // out one by one in nine updates; twelve are enough.
    CEnemySprite* layer = enemy(17, {30, 600}, ENEMY_MINE_LAYER, WEAPON_LAYS_MINES);
    step(12);
    std::vector<std::uint64_t> frames;
    for (size_t i = 0; i < sky_->added.size(); ++i) {
        auto* mine = dynamic_cast<CEnemySprite*>(sky_->added[i].node.get());
        if (mine && mine != layer) {
            EXPECT_EQ(mine->tag(), combat_tag::kEnemyPlane);
            frames.push_back(sky_->added[i].frame);
            // Its shadow comes with it.
            auto* shadow = static_cast<engine::Sprite*>(sky_->added.at(i + 1).node.get());
            EXPECT_EQ(shadow->displayedFrameName(), "Shadow_Mine.png");
        }
    }
    ASSERT_EQ(frames.size(), 9u);
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], frames[i - 1] + 1) << "one a frame";
    }
    // A laid mine falls at the mine's speed and spins.
    auto* mine = sky_->addedOf<CEnemySprite>().at(1);
    // Entry 0 of the enemies is the layer, so entry 1 is its first mine. It falls 60 points per
    // second, so 30 updates take it 30 down.
    const float y = mine->position().y;
    const std::string picture = shownPicture(mine);
    step(30);
    EXPECT_NEAR(mine->position().y, y - 30, 0.5);
    EXPECT_NE(shownPicture(mine), picture);
}

TEST_F(EnemySpriteTest, LevelsRaiseHitPoints) {
    // The plane rows fit 10 hit points plus 4 for each level above the first: 10 + 4 x 14 = 66 at
    // level 15 and 10 + 4 x 15 = 70 at level 16. The mine layer gains 30 from level 1 to 2.
    const struct {
        int level;
        ENEMY_KINDS kind;
        int hp;
    } cases[] = {{1, ENEMY_PLANE_1, 10},     {15, ENEMY_PLANE_4, 66},    {16, ENEMY_PLANE_2, 70},
                 {1, ENEMY_MINE_LAYER, 150}, {2, ENEMY_MINE_LAYER, 180}, {1, ENEMY_GUNSHIP, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " kind " << c.kind);
        game().selecteLevel(c.level);
        EXPECT_EQ(enemy(15, {240, 400}, c.kind)->getData().hp, c.hp);
    }
}

TEST_F(EnemySpriteTest, ExactlyZeroHitPointsSurviveTheNextHitKills) {
    engine::RefPtr<CEnemySprite> plane = enemy(15, {240, 400});
    step();
    // The plane has 10 points at level 1, so this leaves exactly 0, and death needs the count to
    // fall below it.
    plane->underAttack(10);
    EXPECT_TRUE(plane->isCheck());
    EXPECT_EQ(game().getCurScore(), 0);
    const engine::Point corner = plane->boundingBox().origin;
    plane->underAttack(1);
    EXPECT_FALSE(plane->isCheck());
    EXPECT_EQ(shownPicture(plane.get()), "");
    EXPECT_EQ(game().getCurScore(), 50);
    EXPECT_EQ(game().getDesAirScoreByIndex(ENEMY_PLANE_1), 1);
    EXPECT_EQ(effectsPlayed("sounds/Explode01.ogg"), 1);
    expectKillPopUps(corner, "CN_Assess03.png", 33.5f);
    // Dying, it takes no more hits; ten explosion frames of 0.066 s later it is gone.
    plane->underAttack(100);
    EXPECT_EQ(game().getCurScore(), 50);
    // The explosion lasts 10 x 0.066 = 0.66 s. The first update is its time 0, so 40 updates reach
    // 0.65 s and the plane is still there; the next one passes the end.
    step(40);
    EXPECT_NE(plane->parent(), nullptr);
    step(2);
    EXPECT_EQ(plane->parent(), nullptr);
}

TEST_F(EnemySpriteTest, AMineScoresButIsNoKill) {
    CEnemySprite* mine = enemy(18, {240, 400}, ENEMY_MINE);
    mine->underAttack(67);
    EXPECT_EQ(game().getCurScore(), 50);
    EXPECT_EQ(game().getKillNumber(), 0);
}

TEST_F(EnemySpriteTest, AHitFlashesRedForATenthOfASecondWithoutProlonging) {
    CEnemySprite* plane = enemy(15, {240, 400}, ENEMY_MINE_LAYER);
    step();
    plane->underAttack(1);
    EXPECT_EQ(static_cast<engine::Sprite*>(plane->children().front())->colour(),
              (engine::Rgb{255, 0, 0}));
    step(3);
    plane->underAttack(1);  // during the flash: it does not start again
    // Seven updates after the first hit, past the 0.1 s or six updates of its flash. A flash
    // started again at update 3 would last to 9 and still be red here.
    step(4);
    for (engine::Node* child : plane->children()) {
        EXPECT_EQ(child->colour(), (engine::Rgb{255, 255, 255}));
    }
}

TEST_F(EnemySpriteTest, ItemsDropOnlyWhenTheExplosionEndsAndTheDropClockAllows) {
    game().upDateGameTime(10);  // the battle clock allows a drop
    CEnemySprite* dropper = nullptr;
    engine::Point corner;
    // A kill drops an item six times in ten, so 20 tries without one have a chance of about 1 in
    // 90 million.
    for (int tries = 0; tries < 20 && !dropper; ++tries) {
        CEnemySprite* plane = enemy(15, {100.0f + tries * 10, 400});
        step();
        corner = plane->boundingBox().origin;
        plane->underAttack(11);
        EXPECT_TRUE(sky_->addedOf<CItemSprite>().empty()) << "not at the kill";
        step(41);
        if (!sky_->addedOf<CItemSprite>().empty()) {
            dropper = plane;
        }
    }
    ASSERT_NE(dropper, nullptr) << "six drops in ten";
    const Added& item = sky_->added.back();
    EXPECT_EQ(item.zOrder, 42);
    EXPECT_EQ(item.position, corner + engine::Point(42, 33.5f));
    // The next kill comes too soon after this drop.
    for (int i = 0; i < 5; ++i) {
        enemy(15, {200, 400})->underAttack(11);
        step(41);
    }
    // Without the clock, five more kills would all fail to drop only with a chance of 0.4 to the
    // fifth, about 1 in 100, so a drop let through is nearly sure to show.
    EXPECT_EQ(sky_->addedOf<CItemSprite>().size(), 1u);
}

TEST_F(EnemySpriteTest, OnlyPlanesInsideTheScreenBelowTheTopBarCanBeHit) {
    const struct {
        engine::Point at;
        bool hittable;
    } cases[] = {{{240, 400}, true},  {{240, 739}, true},   {{240, 741}, false},
                 {{1, 400}, true},    {{-1, 400}, false},   {{481, 400}, false},
                 {{240, 0.5f}, true}, {{240, -0.5f}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        // Asked without an update, so the answer follows the place itself. The rows close in on
        // the limits 0 and 480 across and 0 and 740 up, leaving the exact edges open.
        EXPECT_EQ(enemy(15, c.at)->isCheck(), c.hittable);
    }
}

TEST_F(EnemySpriteTest, RammingCostsThePlaneTheAttackAndScoresLikeAKill) {
    // Under the plane, clear of its own fire.
    const engine::Point planeAt = plane()->position() - engine::Point{0, 45};
    engine::RefPtr<CEnemySprite> rammer = add(makeEnemy(15, planeAt), 31);
    const float health = planeHealth();
    step();
    EXPECT_LT(planeHealth(), health);
    EXPECT_FALSE(rammer->isCheck());
    EXPECT_EQ(game().getCurScore(), 50);
    EXPECT_EQ(game().getDesAirScoreByIndex(ENEMY_PLANE_1), 1);
    EXPECT_EQ(effectsPlayed("sounds/Explode01.ogg"), 1);
    // No ramming into a dead plane.
    killPlane();
    engine::RefPtr<CEnemySprite> second = add(makeEnemy(15, planeAt), 31);
    // Same place as the first rammer, which hit in one update, so two updates show that the dead
    // plane is what stops it.
    step(2);
    EXPECT_TRUE(second->isCheck());
    EXPECT_EQ(game().getCurScore(), 50);
}

}  // namespace
