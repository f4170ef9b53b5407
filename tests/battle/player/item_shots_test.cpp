// What the player feels of the plane's protection and its items: how long the protection at the
// start and the iron curtain last, and how the item guns' shots fly and look.

#include <cmath>
#include <string>
#include <vector>

#include "battle/bullet.h"
#include "plane_fixture.h"

namespace plane_test {
namespace {

class ItemShots : public PlaneTest {
protected:
    // The player bullets of the motion type added so far, oldest first.
    std::vector<CBullet*> shotsOf(int type) const {
        std::vector<CBullet*> found;
        for (const Added& added : addedWithTag(combat_tag::kPlayerBullet)) {
            auto* bullet = static_cast<CBullet*>(added.node.get());
            if (bullet->getKind() == type) {
                found.push_back(bullet);
            }
        }
        return found;
    }
    // Side shots fly level; every other shot of the plane climbs.
    std::vector<CBullet*> levelShots() const {
        std::vector<CBullet*> found;
        for (CBullet* shot : shotsOf(0)) {
            if (shot->getData().dir.y == 0.0f) {
                found.push_back(shot);
            }
        }
        return found;
    }
};

// The protection is a single 3 s span from the plane's creation; the entry flight takes the
// first second of it.
TEST_F(ItemShots, ANewPlaneIsProtectedForItsFirstThreeSeconds) {
    CPlayerSprite* plane = addPlane();
    step(170);  // 2.83 s
    plane->underAttack(30);
    EXPECT_EQ(hitPoints(plane), 60) << "still protected";
    step(12);  // 3.03 s
    plane->underAttack(30);
    EXPECT_EQ(hitPoints(plane), 35);
}

TEST_F(ItemShots, TheIronCurtainLastsFiveSeconds) {
    CPlayerSprite* plane = hurtablePlane();
    plane->addItem(ITEM_IRON_CURTAIN);
    seconds(4.9f);
    plane->underAttack(30);
    EXPECT_TRUE(plane->isExistItem(ITEM_IRON_CURTAIN));
    EXPECT_EQ(hitPoints(plane), 60);
    seconds(0.2f);
    EXPECT_FALSE(plane->isExistItem(ITEM_IRON_CURTAIN));
    plane->underAttack(30);
    EXPECT_EQ(hitPoints(plane), 35);
}

// Side shots look like the plane's own gun; the picture is numbered from 0, its frame from 1.
TEST_F(ItemShots, SideGunsShootRightThenLeftWithThePlanesGunPicture) {
    struct Case {
        PLAYER_KINDS kind;
        const char* frame;
    } cases[] = {
        {PLAYER_PLANE_1, "Bullet_01_"}, {PLAYER_PLANE_2, "Bullet_11_"},
        {PLAYER_PLANE_3, "Bullet_08_"}, {PLAYER_PLANE_4, "Bullet_13_"},
        {PLAYER_PLANE_5, "Bullet_10_"}, {PLAYER_PLANE_6, "Bullet_01_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plane kind " << c.kind);
        battle_->added.clear();
        CPlayerSprite* plane = flyingPlane(c.kind);
        plane->addItem(ITEM_SIDE_BULLET);
        step();
        const std::vector<CBullet*> pair = levelShots();
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_EQ(pair[0]->getData().dir, engine::Point(1, 0));
        EXPECT_EQ(pair[1]->getData().dir, engine::Point(-1, 0));
        for (CBullet* shot : pair) {
            EXPECT_EQ(shot->displayedFrameName().rfind(c.frame, 0), 0u)
                << shot->displayedFrameName();
            EXPECT_EQ(shot->position(), plane->position());
        }
        plane->removeFromParent();
    }
}

// A pair every 13 frames from the first frame: the last one leaves at frame 599, the item ends
// at 10 s.
TEST_F(ItemShots, SideGunsFireForTenSeconds) {
    CPlayerSprite* plane = flyingPlane(PLAYER_PLANE_2);
    plane->addItem(ITEM_SIDE_BULLET);
    int lastPairFrame = 0;
    for (int frame = 1; frame <= 700; ++frame) {
        const size_t before = levelShots().size();
        step();
        if (levelShots().size() > before) {
            lastPairFrame = frame;
        }
    }
    EXPECT_EQ(lastPairFrame, 599);
    EXPECT_EQ(levelShots().size(), 2u * 47u);
    EXPECT_FALSE(plane->isExistItem(ITEM_SIDE_BULLET));
}

// Plane kind 1 fires weaving bullets (types 10 and 11), so the item guns' shots stand apart.
TEST_F(ItemShots, EachItemGunShootsAtItsOwnSpeed) {
    struct Case {
        ITEM_KINDS item;
        int type;
        float speed;
        bool level;  // the side guns shoot sideways
    } cases[] = {
        {ITEM_FIRE_BALL, 4, 600, false},  {ITEM_TRACK_ROCKET, 5, 700, false},
        {ITEM_SUPER_GUN, 6, 1000, false}, {ITEM_WING_MAN, 0, 700, false},
        {ITEM_SIDE_BULLET, 0, 700, true},
    };
    engine::Node* target = engine::Node::create();  // rockets leave only with a target
    target->setTag(combat_tag::kEnemyPlane);
    battle_->addChild(target);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        battle_->added.clear();
        CPlayerSprite* plane = flyingPlane(PLAYER_PLANE_2);
        plane->addItem(c.item);
        step(30);  // the wingmen fly in for 1.5 s, firing on the way
        const std::vector<CBullet*> shots = c.level ? levelShots() : shotsOf(c.type);
        ASSERT_FALSE(shots.empty());
        for (CBullet* shot : shots) {
            EXPECT_FLOAT_EQ(shot->getData().speed, c.speed);
        }
        plane->removeFromParent();
    }
}

}  // namespace
}  // namespace plane_test
