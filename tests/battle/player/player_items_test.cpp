// The plane's items: taking them (at once or into the hold slot), durations and renewals, the
// item guns, the wingmen and what a destroyed plane drops.

#include "battle/bullet.h"
#include "battle/item_damage.h"
#include "battle/item_sprite.h"
#include "plane_fixture.h"

namespace plane_test {
namespace {

using PlayerItems = PlaneTest;

// The wingmen on the plane: its small copies of itself.
std::vector<engine::Node*> wingMen(const CPlayerSprite* plane) {
    std::vector<engine::Node*> found;
    for (engine::Node* child : plane->children()) {
        // The exact comparison holds only while the wingmen are given this very scale; with
        // another one they would not be found. The result keeps the order of the children, and the
        // position checks expect the left one first.
        if (child->scale() == 0.4f) {
            found.push_back(child);
        }
    }
    return found;
}

class ItemGuns : public PlaneTest {
protected:
    // Counts over battle_->added, which keeps growing until a test clears it. The unchecked cast
    // relies on the kPlayerBullet tag being carried by CBullet nodes only.
    int shotsOfType(int type) const {
        int count = 0;
        for (const Added& added : addedWithTag(combat_tag::kPlayerBullet)) {
            if (static_cast<CBullet*>(added.node.get())->getKind() == type) {
                ++count;
            }
        }
        return count;
    }
    // The frames, counted from 1, in which a bullet of the type left.
    std::vector<int> shotFrames(int type, int frames) {
        // This runs the game for the given number of frames. A frame is listed once however many
        // bullets left in it, so a pair of shots counts as one entry.
        std::vector<int> found;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = shotsOfType(type);
            step();
            if (shotsOfType(type) > before) {
                found.push_back(frame);
            }
        }
        return found;
    }
};

TEST_F(PlayerItems, WithRunOffOnlyFirePowerRocketsAndSideGunsWorkAtOnce) {
    data_->setRunControl(false);
    CPlayerSprite* plane = flyingPlane();
    plane->addItemKind(ITEM_FIRE_DEFAULT);  // at once: power 1, four bullets a volley
    // Six frames are long enough for one volley and too short for a second, so the count is that
    // of a single volley.
    step(6);
    EXPECT_EQ(addedWithTag(combat_tag::kPlayerBullet).size(), 4u);

    plane->addItemKind(ITEM_TRACK_ROCKET);
    plane->addItemKind(ITEM_SIDE_BULLET);
    EXPECT_TRUE(plane->isExistItem(ITEM_TRACK_ROCKET));
    EXPECT_TRUE(plane->isExistItem(ITEM_SIDE_BULLET));
    EXPECT_EQ(data_->getRocket(), 10);
    EXPECT_EQ(data_->getHoldItem(), ITEM_EMPTY);

    // The wingmen come last on purpose: they are what the slot still holds in the checks after the
    // loop.
    for (ITEM_KINDS held :
         {ITEM_FIRE_BALL, ITEM_IRON_CURTAIN, ITEM_SHIELD_TAKEN, ITEM_SUPER_GUN, ITEM_WING_MAN}) {
        plane->addItemKind(held);  // replaces what the slot held
        EXPECT_EQ(data_->getHoldItem(), held);
        EXPECT_FALSE(plane->isExistItem(held));
    }
    plane->addItemKind(ITEM_HP);  // not a plane item
    EXPECT_EQ(data_->getHoldItem(), ITEM_WING_MAN);

    plane->usingHoldItem();  // the double tap
    EXPECT_TRUE(plane->isExistItem(ITEM_WING_MAN));
    EXPECT_EQ(data_->getHoldItem(), ITEM_EMPTY);
    plane->usingHoldItem();  // an empty slot starts nothing
    EXPECT_EQ(data_->getHoldItem(), ITEM_EMPTY);
}

TEST_F(PlayerItems, WithRunOnEveryItemWorksAtOnce) {
    CPlayerSprite* plane = flyingPlane();
    // The loop relies on these kinds having consecutive values. Fire power is outside the range
    // and has its own test.
    for (int kind = ITEM_FIRE_BALL; kind <= ITEM_SIDE_BULLET; ++kind) {
        plane->addItemKind(static_cast<ITEM_KINDS>(kind));
        EXPECT_TRUE(plane->isExistItem(static_cast<ITEM_KINDS>(kind))) << kind;
    }
    EXPECT_TRUE(plane->isShieldTaken());
    EXPECT_EQ(data_->getHoldItem(), ITEM_EMPTY);
}

TEST_F(ItemGuns, FirePowerTwoLastsTenSecondsFromItsLastRenewal) {
    CPlayerSprite* plane = flyingPlane();
    // Clears the record, then steps until something is added, for at most 30 frames. The bullets
    // of a volley are added in the same frame, so stopping at the first addition gives the size of
    // one volley, or 0 if none came.
    auto bulletsInOneVolley = [&] {
        battle_->added.clear();
        for (int i = 0; i < 30 && battle_->added.empty(); ++i) {
            step();
        }
        return addedWithTag(combat_tag::kPlayerBullet).size();
    };
    plane->addItem(ITEM_FIRE_DEFAULT);
    EXPECT_EQ(bulletsInOneVolley(), 4u);
    plane->addItem(ITEM_FIRE_DEFAULT);
    EXPECT_EQ(bulletsInOneVolley(), 6u);
    EXPECT_TRUE(plane->isExistItem(ITEM_FIRE_DEFAULT));
    // The renewal comes 8 s in, and 9.5 s later the power has lasted 17.5 s, which the first ten
    // seconds could not cover. Another 0.6 s makes 10.1 s from the renewal, and it is over.
    seconds(8.0f);
    plane->addItem(ITEM_FIRE_DEFAULT);  // at 2: ten more seconds
    seconds(9.5f);
    EXPECT_EQ(bulletsInOneVolley(), 6u);
    seconds(0.6f);
    EXPECT_FALSE(plane->isExistItem(ITEM_FIRE_DEFAULT));
    // Running out costs one step of power, not all of it: four bullets are left, as at power 1.
    EXPECT_EQ(bulletsInOneVolley(), 4u);
    plane->addItem(ITEM_FIRE_DEFAULT);  // from 1 back to 2
    EXPECT_EQ(bulletsInOneVolley(), 6u);
}

TEST_F(PlayerItems, ShieldLastsFiveSecondsFromItsLastRenewal) {
    CPlayerSprite* plane = flyingPlane();
    plane->addItem(ITEM_SHIELD_TAKEN);
    seconds(3.0f);
    plane->addItem(ITEM_SHIELD_TAKEN);
    // That is 7.9 s after the first shield but 4.9 s after the second, so only the renewal can
    // still hold it up.
    seconds(4.9f);
    EXPECT_TRUE(plane->isShieldTaken());
    seconds(0.2f);
    EXPECT_FALSE(plane->isShieldTaken());
}

TEST_F(PlayerItems, BoughtBoostsKeepTheCurtainAndTheWingmenUntilLevelEnd) {
    data_->setUseInvincible(true);
    data_->setUseWingman(true);
    CPlayerSprite* plane = flyingPlane();
    plane->addItem(ITEM_IRON_CURTAIN);
    plane->addItem(ITEM_WING_MAN);
    // Unbought, the wingmen would end after 13 s and the curtain within 5.5 s, so thirty seconds
    // shows that neither is timed here.
    seconds(30.0f);
    EXPECT_TRUE(plane->isExistItem(ITEM_IRON_CURTAIN));
    EXPECT_TRUE(plane->isExistItem(ITEM_WING_MAN));
    plane->setAutoFly();
    EXPECT_FALSE(plane->isExistItem(ITEM_IRON_CURTAIN));
    EXPECT_FALSE(plane->isExistItem(ITEM_WING_MAN));
}

TEST_F(PlayerItems, IronCurtainCutsAHitFlashShortAndEndsInTheNormalColour) {
    // The plane must be past its protection, or the hit would start no flash for the curtain to
    // cut short.
    CPlayerSprite* plane = hurtablePlane();
    plane->underAttack(10);
    plane->addItem(ITEM_IRON_CURTAIN);
    const engine::Rgb curtain{250, 150, 35};
    for (engine::Sprite* frame : bankingFrames(plane)) {
        EXPECT_EQ(frame->colour(), curtain);
    }
    step(30);  // the flash's end does not undo the curtain
    EXPECT_EQ(bankingFrames(plane).front()->colour(), curtain);
    seconds(5.0f);
    EXPECT_FALSE(plane->isExistItem(ITEM_IRON_CURTAIN));
    EXPECT_EQ(bankingFrames(plane).front()->colour(), (engine::Rgb{255, 255, 255}));
    plane->underAttack(10);  // hurt again
    // Each hit of 10 costs 5 points, so 50 of 60 means both counted: the one before the curtain
    // and the one after it.
    EXPECT_EQ(hitPoints(plane), 50);
}

TEST(ItemGunDamage, AddsFivePercentOfTheBasePerBonusLevel) {
    // The result is a whole number with the fraction dropped: 10 at level 5 is 12.5 and gives 12,
    // 30 gives 37 from 37.5. Level 20 adds 100 percent and doubles the base.
    struct Case {
        int base, bonus, damage;
    } cases[] = {{20, 5, 25}, {200, 5, 250}, {10, 5, 12}, {30, 5, 37}, {100, 5, 125}, {10, 20, 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(itemGunDamage(c.base, c.bonus), c.damage) << c.base << " " << c.bonus;
    }
}

// Plane kind 1 fires weaving bullets (types 10 and 11), so the item guns' types stand apart.
TEST_F(ItemGuns, EachGunFiresOnItsFirstFrameAndKeepsItsRhythm) {
    // The damages follow itemGunDamage at level 5 from bases of 20, 10, 30 and 100. Wingmen and
    // side guns share type 0, so they can only be told apart by trying one item at a time.
    struct Case {
        ITEM_KINDS item;
        int type;
        int interval;  // frames
        int perShot;
        int damage;  // at bonus level 5
    } cases[] = {
        {ITEM_FIRE_BALL, 4, 24, 1, 25},
        {ITEM_SUPER_GUN, 6, 3, 1, 12},
        {ITEM_WING_MAN, 0, 13, 2, 37},
        {ITEM_SIDE_BULLET, 0, 13, 2, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        CPlayerSprite* plane = flyingPlane(PLAYER_PLANE_2);
        plane->addItem(c.item);
        const auto frames = shotFrames(c.type, 60);
        ASSERT_GE(frames.size(), 2u);
        EXPECT_EQ(frames[0], 1);
        EXPECT_EQ(frames[1] - frames[0], c.interval);
        EXPECT_EQ(shotsOfType(c.type), static_cast<int>(frames.size()) * c.perShot);
        for (const Added& added : addedWithTag(combat_tag::kPlayerBullet)) {
            const BULLET_DATA& data = static_cast<CBullet*>(added.node.get())->getData();
            if (data.type == c.type) {
                EXPECT_EQ(data.damage, c.damage);
            }
        }
        // The old plane would go on shooting beside the next one and spoil the frames and counts
        // of the next case.
        plane->removeFromParent();
    }
}

TEST_F(ItemGuns, SideGunsShootLeftAndRightAndTheSuperGunSweeps) {
    CPlayerSprite* plane = flyingPlane(PLAYER_PLANE_2);
    plane->addItem(ITEM_SUPER_GUN);
    // At one shot every three frames, shot n leaves at 12.5 * sin(n * 0.628) from the plane's x.
    // Ten steps make 6.28, almost a full circle, so the tenth is back at the middle, about 0.04
    // off.
    step(30);  // ten shots: one full sweep
    std::vector<float> xs;
    for (const Added& added : addedWithTag(combat_tag::kPlayerBullet)) {
        if (static_cast<CBullet*>(added.node.get())->getKind() == 6) {
            xs.push_back(added.position.x - 240);
        }
    }
    ASSERT_EQ(xs.size(), 10u);
    EXPECT_NEAR(xs[0], 12.5f * std::sin(0.628f), 1e-3f);
    EXPECT_NEAR(xs[2], 12.5f * std::sin(3 * 0.628f), 1e-3f);
    EXPECT_NEAR(xs[9], 0.0f, 0.05f);
}

TEST_F(ItemGuns, RocketsLeaveOnlyWithATargetAndTheItemEndsAfterTheTenth) {
    CPlayerSprite* plane = flyingPlane(PLAYER_PLANE_2);
    plane->addItem(ITEM_TRACK_ROCKET);
    // Boss drones are no rocket target.
    engine::Node* drone = engine::Node::create();
    drone->setTag(combat_tag::kBossDrone);
    battle_->addChild(drone);
    // Without a target the rockets are neither fired nor used up, however long the plane waits.
    seconds(3.0f);
    EXPECT_EQ(shotsOfType(5), 0);
    EXPECT_EQ(data_->getRocket(), 10);

    // A bare node with the enemy tag is enough of a target, as the rocket gun goes by tags.
    engine::Node* enemy = engine::Node::create();
    enemy->setTag(combat_tag::kEnemyPlane);
    battle_->addChild(enemy);
    // With the first rocket in frame 1 and 61 frames between them, the tenth leaves in frame 550.
    // An eleventh would be due in frame 611, inside these 615, so exactly ten shows that the item
    // has ended.
    const auto frames = shotFrames(5, 61 * 10 + 5);
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(frames[0], 1);
    EXPECT_EQ(frames[1] - frames[0], 61);
    EXPECT_EQ(data_->getRocket(), 0);
    EXPECT_FALSE(plane->isExistItem(ITEM_TRACK_ROCKET));
}

TEST_F(PlayerItems, ADestroyedPlaneDropsItsItemsAndFirePower) {
    CPlayerSprite* plane = hurtablePlane();
    plane->addItem(ITEM_FIRE_BALL);
    plane->addItem(ITEM_SHIELD_TAKEN);
    plane->addItem(ITEM_WING_MAN);
    step();
    battle_->added.clear();
    plane->underAttack(500);
    std::vector<int> dropped;
    for (const Added& added : battle_->added) {
        if (auto* item = dynamic_cast<CItemSprite*>(added.node.get())) {
            dropped.push_back(item->getKind());
            EXPECT_EQ(added.zOrder, 42);
            EXPECT_EQ(added.position, plane->position());
        }
    }
    // The items drop in the order they were taken, with fire power last, even though this plane
    // never picked any up.
    EXPECT_EQ(dropped, (std::vector<int>{ITEM_FIRE_BALL, ITEM_SHIELD_TAKEN, ITEM_WING_MAN,
                                         ITEM_FIRE_DEFAULT}));
    // The wingmen flag is cleared only by a fly-off; a destroyed plane leaves it set.
    EXPECT_TRUE(data_->isExistWingman());
}

// Two items that expire in one frame leave the list over two frames; a plane destroyed in
// between drops a random item for the expired entry still there.
TEST_F(PlayerItems, TwoExpiriesInOneFrameAreErasedOverTwoFrames) {
    // With no frame in between, the entry still in the list gives one drop and the fire power
    // another, which makes two. One frame later the list is empty and only the fire power drops.
    for (int framesAfter : {0, 1}) {
        SCOPED_TRACE(framesAfter);
        CPlayerSprite* plane = hurtablePlane();
        plane->addItem(ITEM_FIRE_BALL);
        plane->addItem(ITEM_SUPER_GUN);
        // Both items were added in the same frame and last equally long, so this stops in the very
        // frame in which both expire.
        ASSERT_TRUE(advanceUntil(11.0f, [&] { return !plane->isExistItem(ITEM_FIRE_BALL); }));
        EXPECT_FALSE(plane->isExistItem(ITEM_SUPER_GUN));
        step(framesAfter);
        battle_->added.clear();
        plane->underAttack(500);
        size_t drops = 0;
        for (const Added& added : battle_->added) {
            drops += dynamic_cast<CItemSprite*>(added.node.get()) != nullptr;
        }
        EXPECT_EQ(drops, framesAfter == 0 ? 2u : 1u);
        plane->removeFromParent();
    }
}

TEST_F(PlayerItems, WingmenFlyInBesideThePlaneAndOffAfterThirteenSeconds) {
    CPlayerSprite* plane = flyingPlane();
    plane->addItem(ITEM_WING_MAN);
    EXPECT_TRUE(data_->isExistWingman());
    auto pair = wingMen(plane);
    ASSERT_EQ(pair.size(), 2u);
    // Positions are relative to the plane at (240, 160), so taking that off places the pair out
    // past the left and right sides and below the screen.
    EXPECT_EQ(pair[0]->position(), (engine::Point{-25 - 240, -27.5f - 160}));
    EXPECT_EQ(pair[1]->position(), (engine::Point{25 + 480 - 240, -27.5f - 160}));
    seconds(1.6f);
    EXPECT_EQ(pair[0]->position(), (engine::Point{-12.5f, -27.5f}));
    EXPECT_EQ(pair[1]->position(), (engine::Point{37.5f, -27.5f}));

    // 1.6 + 11.5 makes 13.1 s. The item has ended by then, but the wingmen flag stays set until
    // the pair has flown off, up to 1.6 s later.
    seconds(11.5f);
    EXPECT_FALSE(plane->isExistItem(ITEM_WING_MAN));
    EXPECT_EQ(wingMen(plane).size(), 2u);  // flying off
    EXPECT_TRUE(data_->isExistWingman());
    seconds(1.6f);
    EXPECT_TRUE(wingMen(plane).empty());
    EXPECT_FALSE(data_->isExistWingman());
}

TEST_F(PlayerItems, WingmenTakenAgainDuringTheFlyOffStayWhileTheOldPairGoes) {
    CPlayerSprite* plane = flyingPlane();
    plane->addItem(ITEM_WING_MAN);
    seconds(13.1f);
    ASSERT_FALSE(plane->isExistItem(ITEM_WING_MAN));
    const auto oldPair = wingMen(plane);
    ASSERT_EQ(oldPair.size(), 2u);
    step(30);  // half-way through the fly-off

    plane->addItem(ITEM_WING_MAN);
    EXPECT_EQ(wingMen(plane).size(), 4u);
    // Two seconds cover both the rest of the old pair's fly-off and the new pair's fly-in. The old
    // pair's leaving must not clear the flag, which now stands for the new one.
    seconds(2.0f);
    const auto pair = wingMen(plane);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0]->position(), (engine::Point{-12.5f, -27.5f}));
    EXPECT_TRUE(data_->isExistWingman());

    // The new pair shoots from where it flies, 25 points either side and 27.5 below.
    battle_->added.clear();
    // Thirteen frames is one interval of the wingmen's gun, so exactly one pair of shots is
    // expected.
    step(13);
    std::vector<engine::Point> shots;
    for (const Added& added : addedWithTag(combat_tag::kPlayerBullet)) {
        // The height separates the wingmen's shots from the plane's own; 132.5 is exact in a
        // float, so comparing with == works.
        if (added.position.y == 160 - 27.5f) {
            shots.push_back(added.position);
        }
    }
    EXPECT_EQ(shots, (std::vector<engine::Point>{{215, 132.5f}, {265, 132.5f}}));

    plane->setAutoFly();  // level end: the new pair leaves too
    seconds(1.6f);
    EXPECT_TRUE(wingMen(plane).empty());
    EXPECT_FALSE(data_->isExistWingman());
}

}  // namespace
}  // namespace plane_test
