// Pick-up items: the random kind (under the boosts bought too), drift and bounce, shrinking and
// expiry, and the pick-up.

#include <map>

#include "battle/assess.h"
#include "battle/game_layer.h"
#include "battle/item_sprite.h"
#include "plane_fixture.h"

namespace plane_test {
namespace {

using ItemDraws = PlaneTest;

// Kinds drawn over many seeded draws, by kind.
std::map<int, int> draw(int times) {
    // A kind that is never drawn gets no entry, so the size of the map is the number of different
    // kinds seen.
    std::map<int, int> counts;
    for (int i = 0; i < times; ++i) {
        ++counts[CItemSprite::randomItem()];
    }
    return counts;
}

TEST_F(ItemDraws, RandomKindsFollowTheBattlesState) {
    // hpShare tells two ways of barring a kind apart. At 2/9 the barred kind's ninth goes to the
    // HP item; at 1/8 the kind leaves the draw and the other eight share evenly. With wingmen both
    // present and bought, the 2/9 rule wins.
    struct Case {
        const char* name;
        int rockets;
        bool wingmenPresent, wingmanBoost, invincibleBoost;
        std::vector<int> never;
        double hpShare;
    } cases[] = {
        {"plain", 0, false, false, false, {}, 1.0 / 9},
        {"30 rockets", 30, false, false, false, {}, 1.0 / 9},
        {"31 rockets", 31, false, false, false, {ITEM_TRACK_ROCKET}, 2.0 / 9},
        {"wingmen present", 0, true, false, false, {ITEM_WING_MAN}, 2.0 / 9},
        {"wingmen present and bought", 0, true, true, false, {ITEM_WING_MAN}, 2.0 / 9},
        {"wingmen bought", 0, false, true, false, {ITEM_WING_MAN}, 1.0 / 8},
        {"invincibility bought", 0, false, false, true, {ITEM_IRON_CURTAIN}, 1.0 / 8},
    };
    // At a share of 1/9 about 1000 draws are HP, give or take 30; the tolerance of 0.015 is 135
    // draws, so chance alone hardly fails the test.
    const int times = 9000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rockets are added to the count, so it has to start from zero: the 31 of one case would
        // otherwise bar rocket items in the wingmen cases after it.
        data_->resetLevelScore();
        data_->addRocket(c.rockets);
        data_->setIsWingman(c.wingmenPresent);
        data_->setUseWingman(c.wingmanBoost);
        data_->setUseInvincible(c.invincibleBoost);
        const auto counts = draw(times);
        for (const auto& [kind, count] : counts) {
            EXPECT_GE(kind, ITEM_FIRE_DEFAULT);
            EXPECT_LE(kind, ITEM_HP);
            EXPECT_TRUE(std::find(c.never.begin(), c.never.end(), kind) == c.never.end()) << kind;
        }
        const int kinds = 9 - static_cast<int>(c.never.size());
        EXPECT_EQ(static_cast<int>(counts.size()), kinds);
        // counts is const, which rules out operator[], and at() throws for a missing key, hence
        // the check first.
        const double hp = counts.count(ITEM_HP) ? counts.at(ITEM_HP) : 0;
        EXPECT_NEAR(hp / times, c.hpShare, 0.015);
    }
}

// The boost's own item is drawn again, so each of the other eight kinds comes an eighth of the
// time. One kind in eight is 0.125 against 0.111 for one in nine; over 40000 draws one standard
// deviation of a share is 0.0017, so a band of 0.005 tells them apart.
TEST_F(ItemDraws, TheBoughtBoostsItemIsDrawnAgain) {
    struct Case {
        const char* name;
        bool wingmanBoost, invincibleBoost;
        int never;
    } cases[] = {
        {"wingmen bought", true, false, ITEM_WING_MAN},
        {"invincibility bought", false, true, ITEM_IRON_CURTAIN},
    };
    const int times = 40000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_->resetLevelScore();
        data_->setUseWingman(c.wingmanBoost);
        data_->setUseInvincible(c.invincibleBoost);
        std::map<int, int> counts = draw(times);
        EXPECT_EQ(counts.count(c.never), 0u);
        for (int kind = ITEM_FIRE_DEFAULT; kind <= ITEM_HP; ++kind) {
            if (kind != c.never) {
                EXPECT_NEAR(static_cast<double>(counts[kind]) / times, 1.0 / 8, 0.005)
                    << "kind " << kind;
            }
        }
    }
}

// A battle of level 1 under way, its plane flying at (240, 160), and items added beside it.
class ItemPickUp : public PlaneTest {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on a flying
    // plane at (240, 160).
    void SetUp() override {
        PlaneTest::SetUp();
        layer_ = startBattle();
        plane_ = player();
        ASSERT_EQ(plane_->getCurState(), CPlayerSprite::kStateFlying);
        ASSERT_EQ(plane_->position(), (engine::Point{240, 160}));
    }
    // The pointer is good only while something holds the item; tests that look at an item after it
    // leaves the layer keep a RefPtr to it.
    CItemSprite* addItem(ITEM_KINDS kind, engine::Point at) {
        CItemSprite* item = CItemSprite::createItem(kind);
        item->setPosition(at);
        layer_->addChild(item, 42);
        return item;
    }
    // An item whose drift, seen over one frame away from everything, goes right and up.
    CItemSprite* itemDriftingUpRight(ITEM_KINDS kind) {
        // The drift direction differs from item to item, so new ones are tried until one fits, and
        // the misfits are removed so they cannot be picked up later. The item returned has already
        // moved for a frame, so callers place it themselves. After 100 misses the test is marked
        // failed but still gets an item, not null.
        CItemSprite* item = nullptr;
        for (int tries = 0; tries < 100; ++tries) {
            item = addItem(kind, {240, 500});
            step();
            if (item->position().x > 240 && item->position().y > 500) {
                return item;
            }
            item->removeFromParent();
        }
        ADD_FAILURE() << "no item drifted up and right";
        return addItem(kind, {240, 500});
    }
    // The item pop-ups on the battle (kills of the waves' enemies show pictures 1 to 4).
    std::vector<CAssess*> popUps() const {
        std::vector<CAssess*> found;
        for (engine::Node* child : layer_->children()) {
            auto* popUp = dynamic_cast<CAssess*>(child);
            // Comparing names as text works because the picture numbers have two digits: 05 to 14
            // all sort after 04.
            if (popUp && popUp->displayedFrameName() > "CN_Assess04.png") {
                EXPECT_EQ(popUp->zOrder(), 58);
                found.push_back(popUp);
            }
        }
        return found;
    }
    int itemSounds() const {
        // This counts the plays since the recording began, so callers compare it with a running
        // total.
        return audio()->count(engine::AudioOp::PlayEffect, "sounds/Item01.ogg");
    }

    CGameLayer* layer_ = nullptr;
    CPlayerSprite* plane_ = nullptr;
};

TEST_F(ItemPickUp, DriftsDiagonallyAndBouncesOffTheSidesAndTheTopBar) {
    CItemSprite* item = itemDriftingUpRight(ITEM_HP);
    // The overshoot is mirrored, not cut off: 479 + 4 = 483 is three past the edge at 480, which
    // gives 477.
    item->setPosition(479, 500);
    step(1, 4.0f / 225.0f);  // four points a frame on each axis
    EXPECT_NEAR(item->position().x, 477, 1e-3f);
    step(1, 4.0f / 225.0f);
    EXPECT_NEAR(item->position().x, 473, 1e-3f);  // now moving left

    // The bar's edge is at 800 - 60 = 740, so 738 + 4 = 742 is mirrored back to 738 and the item
    // then heads down.
    item->setPosition(100, 738);
    step(1, 4.0f / 225.0f);
    EXPECT_NEAR(item->position().y, 738, 1e-3f);  // 60 points below the top
    step(1, 4.0f / 225.0f);
    EXPECT_NEAR(item->position().y, 734, 1e-3f);
    // The two bounces above have turned the drift down and left, so both axes go from 2 to -2 and
    // are mirrored to 2 in the same frame.
    item->setPosition(2, 2);
    step(1, 4.0f / 225.0f);  // down and left, off both
    EXPECT_NEAR(item->position().x, 2, 1e-3f);
    EXPECT_NEAR(item->position().y, 2, 1e-3f);
    step(1, 4.0f / 225.0f);
    EXPECT_NEAR(item->position().x, 6, 1e-3f);
    EXPECT_NEAR(item->position().y, 6, 1e-3f);
}

TEST_F(ItemPickUp, ShrinksEveryTwoSecondsAndExpiresAfterTen) {
    engine::RefPtr<CItemSprite> item = addItem(ITEM_SHIELD_TAKEN, {100, 600});
    // Kept away from the plane, frame after frame, while it waits out its ten seconds.
    auto stepAway = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            item->setPosition(100, 600);
            step();
        }
    };
    // Its first update comes with the first frame: scales at 0, 2, 4, 6 and 8 s.
    for (float scale : {1.0f, 0.9f, 0.8f, 0.7f, 0.6f}) {
        stepAway(1);
        EXPECT_FLOAT_EQ(item->scale(), scale);
        // Four rounds of 1 + 119 frames and a last one of 1 + 118 make 599, one frame short of ten
        // seconds.
        stepAway(scale > 0.65f ? 119 : 118);
    }
    EXPECT_TRUE(item->isVisible());  // 599 frames
    // Expiry takes two frames: the 600th hides the item while it is still a child of the layer,
    // and the next one removes it.
    stepAway(1);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(item->parent(), layer_);
    stepAway(1);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_FALSE(plane_->isShieldTaken());
}

TEST_F(ItemPickUp, AnItemTouchingThePlaneAsItExpiresIsNotTaken) {
    CItemSprite* item = addItem(ITEM_SHIELD_TAKEN, {100, 600});
    for (int frame = 0; frame < 599; ++frame) {
        item->setPosition(100, 600);
        step();
    }
    ASSERT_TRUE(item->isVisible());
    // In this frame the item both touches the plane and reaches its 600th frame; the expiry has to
    // be decided before the touch.
    item->setPosition(plane_->position());
    step();
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(plane_->isShieldTaken());
    EXPECT_TRUE(popUps().empty());
}

TEST_F(ItemPickUp, ThePickUpTestSeesThePositionBeforeTheDrift) {
    // 36 points right of the plane: touching (12.5 + 24) now, apart after drifting right.
    CItemSprite* item = itemDriftingUpRight(ITEM_SHIELD_TAKEN);
    // The reach is 36.5 points. A frame's drift of about 3.75 would put the item at 39.75, out of
    // reach, so a test made after the move would miss it.
    item->setPosition(240 + 36, 160);
    step();
    EXPECT_TRUE(plane_->isShieldTaken());
}

TEST_F(ItemPickUp, EachKindGivesItsEffectPopUpAndSound) {
    struct Case {
        ITEM_KINDS kind;
        int popUp;
    } cases[] = {{ITEM_FIRE_BALL, 7},     {ITEM_IRON_CURTAIN, 8}, {ITEM_SHIELD_TAKEN, 9},
                 {ITEM_TRACK_ROCKET, 10}, {ITEM_SUPER_GUN, 11},   {ITEM_WING_MAN, 12},
                 {ITEM_SIDE_BULLET, 13},  {ITEM_HP, 5},           {ITEM_LIFE, 6},
                 {ITEM_FIRE_DEFAULT, 4}};
    int sounds = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The item starts on the plane, so a single frame brings the touch, the effect, the pop-up
        // and the sound.
        engine::RefPtr<CItemSprite> item = addItem(c.kind, plane_->position());
        step();
        const auto shown = popUps();
        ASSERT_EQ(shown.size(), 1u);
        char expected[32];
        std::snprintf(expected, sizeof expected, "CN_Assess%02d.png", c.popUp + 1);
        EXPECT_EQ(shown[0]->displayedFrameName(), expected);
        EXPECT_EQ(itemSounds(), ++sounds);
        if (c.kind <= ITEM_SIDE_BULLET && c.kind != ITEM_FIRE_DEFAULT) {
            EXPECT_TRUE(plane_->isExistItem(c.kind));
        }
        EXPECT_EQ(item->parent(), layer_);
        step();
        EXPECT_EQ(item->parent(), nullptr);  // gone the frame after
        // Twenty frames outlast the pop-up's 0.3 s; one left over would make the next case find
        // two.
        step(20);                            // and the pop-up too
    }
}

TEST_F(ItemPickUp, AnHpItemHealsTenPlusTheBonusShare) {
    step(120);
    plane_->underAttack(40);  // 35 lost
    addItem(ITEM_HP, plane_->position());
    step();
    // 60 - 35 leaves 25, and the item gives 10 + 2. The sum of 37 is far below 60, so the maximum
    // cannot hide a wrong amount.
    EXPECT_EQ(hitPoints(plane_), 25 + 12);
}

TEST_F(ItemPickUp, ItemsDroppedByADestroyedPlaneWaitForTheNextOne) {
    step(120);
    // Holding the lost plane lets its state be read after the layer drops it, and keeps its
    // address from being reused, so comparing the pointers below is meaningful.
    engine::RefPtr<CPlayerSprite> lost = plane_;
    const engine::Point where = plane_->position();
    plane_->underAttack(500);  // drops fire power
    step(60);
    ASSERT_EQ(lost->getCurState(), CPlayerSprite::kStateGone);
    CPlayerSprite* next = layer_->getPlayer();  // the battle layer replaced the lost plane
    ASSERT_NE(next, lost.get());
    CItemSprite* item = nullptr;
    for (engine::Node* child : layer_->children()) {
        item = item ? item : dynamic_cast<CItemSprite*>(child);
    }
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->position(), where);  // it drifted meanwhile
    // The new plane needs its one second of entry flight before the item is put on it.
    step(62);
    item->setPosition(next->position());
    step();
    EXPECT_EQ(popUps().size(), 1u);
}

}  // namespace
}  // namespace plane_test
