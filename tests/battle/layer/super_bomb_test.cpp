// The super bomb: the gauge and the bomb button, the volley's timing, and what each blast does
// to the targets, the enemy bullets and everything else.

#include <algorithm>
#include <string>
#include <vector>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/fake_targets.h"
#include "battle/game_layer.h"
#include "battle/item_sprite.h"
#include "battle/player_sprite.h"
#include "battle/super_bomb.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_batch.h"
#include "engine/ui/menu_item.h"
#include "state/global_data.h"
#include "support/battle_fixture.h"

namespace {

// Each test starts from a running level 1 battle and reads the bombs back from the layer's
// children. The helpers work in whole frames, 60 to the second.
class SuperBomb : public BattleFixture {
protected:
    // The base set-up has to come first, since startBattle builds on it. A failed assertion here
    // keeps the test body from running, so the tests use layer_ unchecked.
    void SetUp() override {
        BattleFixture::SetUp();
        layer_ = startBattle(1);
        ASSERT_NE(layer_, nullptr);
    }
    // Fills the gauge as hits do, until the next hit would take it above `percent`.
    static void chargeTo(float percent) {
        // The 0.3 has to match what one addBombPercentage call adds. Float rounding can end the
        // loop a step early: chargeTo(99.6f) leaves about 99.6 or 99.3, and chargeTo(99.0f) about
        // 99.0 or 98.7, so the tests allow for both.
        while (data()->getBombPercentage() + 0.3f <= percent) {
            data()->addBombPercentage();
        }
    }
    std::vector<CSuperBomb*> bombs() const { return layerChildren<CSuperBomb>(); }
    engine::ProgressTimer* gauge() const { return layer_->hud().bombGauge; }
    static CBullet* bullet(int tag, int type) {
        BULLET_DATA data;
        data.type = type;
        return CBullet::createBullet(tag, data, 0);
    }
    // One bomb, from its addition to its explosion: its rise starts in the next frame and
    // takes 0.5 s.
    CSuperBomb* explodeOne() {
        layer_->fireSuperBomb();
        // Children of equal z-order stay in the order they were added, so the last bomb is the
        // newest. The plain pointer is still good on return, because the exploded bomb stays in
        // the layer for about another 0.75 s.
        CSuperBomb* bomb = bombs().back();
        advanceFrames(1 + 30);
        return bomb;
    }

    CGameLayer* layer_ = nullptr;
};

}  // namespace

TEST_F(SuperBomb, TheGaugeShowsTheFullPictureOnceFromOneHundred) {
    chargeTo(99.9f);
    // The gauge takes over the stored percentage in the layer's frame update, not in
    // addBombPercentage, so a frame must pass before it is read.
    advanceFrames();
    EXPECT_NE(gauge()->tag(), 2);
    EXPECT_EQ(gauge()->sprite()->displayedFrameName(), "UI/pic_bomb.png");
    while (data()->getBombPercentage() < 100) {
        data()->addBombPercentage();
    }
    advanceFrames();
    // The last step overshoots, for example from 99.9 to 100.2, yet the gauge has to read exactly
    // 100.
    EXPECT_EQ(gauge()->percentage(), 100);
    EXPECT_EQ(gauge()->tag(), 2);
    EXPECT_EQ(gauge()->sprite()->displayedFrameName(), "UI/pic_bomb_complete.png");
}

TEST_F(SuperBomb, AtNinetyNinePercentTheButtonDoesNothing) {
    chargeTo(99.0f);
    advanceFrames();
    // The limit is strict: a gauge at exactly 99 must not fire yet.
    ASSERT_LE(gauge()->percentage(), 99);
    ASSERT_TRUE(tapMenuItem(layer_->hud().bombButton));
    // One second outlasts the 0.9 s a volley takes, and a bomb stays for about 1.3 s, so a bomb
    // dropped at any moment of it would still be found.
    advanceSeconds(1);
    EXPECT_TRUE(bombs().empty());
    EXPECT_GT(data()->getBombPercentage(), 98.5f);
}

TEST_F(SuperBomb, AboveNinetyNineTenBombsGoOffOverNineTenthsOfASecond) {
    chargeTo(99.6f);
    advanceFrames();
    // A charge between 99 and 100 shows that the button works before the full picture appears.
    ASSERT_GT(gauge()->percentage(), 99);
    ASSERT_LT(gauge()->percentage(), 100);
    ASSERT_TRUE(tapMenuItem(layer_->hud().bombButton));
    // The tap itself resets the stored charge, the tag and the picture; the gauge's percentage
    // follows only in the next frame.
    EXPECT_EQ(data()->getBombPercentage(), 0);
    EXPECT_EQ(gauge()->tag(), 0);
    EXPECT_EQ(gauge()->sprite()->displayedFrameName(), "UI/pic_bomb.png");
    advanceFrames();
    EXPECT_EQ(gauge()->percentage(), 0);

    // One bomb at once, then one every 0.1 s.
    std::vector<int> counts;
    int added = static_cast<int>(bombs().size());
    for (int frame = 0; frame < 60; ++frame) {
        counts.push_back(added);
        advanceFrames();
        // A bomb lives for some 80 frames, so the first is still there when the tenth comes, 54
        // frames after it. The maximum keeps the count from falling should one leave.
        added = std::max(added, static_cast<int>(bombs().size()));
    }
    EXPECT_EQ(counts.front(), 1);
    EXPECT_EQ(added, 10);
    for (CSuperBomb* bomb : bombs()) {
        EXPECT_EQ(bomb->zOrder(), 20);
    }
}

TEST_F(SuperBomb, EachBombRisesExplodesInsideTheScreenAndGoes) {
    // The landing point differs from bomb to bomb, so the range checks are repeated over 20 of
    // them.
    for (int i = 0; i < 20; ++i) {
        layer_->fireSuperBomb();
        // The reference keeps the bomb alive after the layer drops it, so that its parent can
        // still be read at the end.
        engine::RefPtr<CSuperBomb> bomb = bombs().back();
        EXPECT_FLOAT_EQ(bomb->position().y, -400);
        EXPECT_EQ(bomb->contentSize(), engine::Size(48, 96));
        // The rise starts in the first of these frames, so after 30 it is one frame short of its
        // 0.5 s.
        advanceFrames(30);
        EXPECT_EQ(layer_->drawOffset(), engine::Point());  // still rising: no blast yet
        advanceFrames();
        const engine::Point at = bomb->position();
        EXPECT_GE(at.x, 60);
        EXPECT_LT(at.x, 420);
        EXPECT_GE(at.y, 100);
        EXPECT_LT(at.y, 700);
        // The bomb gives way to its blasts: the central one and the two beside it.
        std::vector<std::string> shown;
        for (engine::Node* child : bomb->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->isVisible()) {
                // Ten characters keep the animation's name and drop its frame number, so the count
                // holds whichever frame is showing.
                shown.push_back(sprite->displayedFrameName().substr(0, 10));
            }
        }
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Explode03_"), 1);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Explode01_"), 2);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Bomb_01_01"), 0);
        // The layer shakes for half a second.
        EXPECT_FALSE(layer_->drawOffset() == engine::Point());
        // The blasts last between 45 and 49 frames. By then the shake is over too, so the next
        // round starts from a zero draw offset.
        advanceSeconds(0.75f);
        EXPECT_EQ(bomb->parent(), layer_);
        advanceFrames(4);
        EXPECT_EQ(bomb->parent(), nullptr);
        EXPECT_EQ(layer_->drawOffset(), engine::Point());
    }
}

// Planes, ground units and helicopters are hit even when they report that they can't be; a drone
// is spared then. A boss must be both hittable and within the blast.
TEST_F(SuperBomb, EachBlastHitsTheTargetsByTheirKind) {
    struct Case {
        const char* name;
        int tag;
        bool checkable;
        int damage;
    } cases[] = {
        {"enemy plane", combat_tag::kEnemyPlane, true, 1000},
        {"dying enemy plane", combat_tag::kEnemyPlane, false, 1000},
        {"ground unit out of reach", combat_tag::kGroundUnit, false, 1000},
        {"helicopter", combat_tag::kHelicopter, false, 1000},
        {"drone", combat_tag::kBossDrone, true, 1000},
        {"inactive drone", combat_tag::kBossDrone, false, 0},
    };
    std::vector<FakeTarget*> probes;
    for (const Case& c : cases) {
        probes.push_back(FakeTarget::make(c.tag));
        probes.back()->hittable = c.checkable;
        probes.back()->setPosition(-300, -300);  // wherever they are
        layer_->addChild(probes.back(), 31);
    }
    // This box covers the whole screen, so it is met wherever the bomb lands, while the next one
    // lies wholly outside. The third has the same box as the first, so only its hittable flag can
    // spare it.
    FakeBoss* reached = FakeBoss::make({0, 0, 480, 800});
    FakeBoss* missed = FakeBoss::make({-500, -500, 10, 10});
    FakeBoss* unhurt = FakeBoss::make({0, 0, 480, 800});
    unhurt->hittable = false;
    for (FakeBoss* boss : {reached, missed, unhurt}) {
        layer_->addChild(boss, 34);
    }

    explodeOne();
    for (size_t i = 0; i < probes.size(); ++i) {
        // Exactly 1000 also shows that one blast hits a target once.
        EXPECT_EQ(probes[i]->damageTaken, cases[i].damage) << cases[i].name;
    }
    EXPECT_EQ(reached->damageTaken, 1000);
    EXPECT_EQ(missed->damageTaken, 0);
    EXPECT_EQ(unhurt->damageTaken, 0);
}

TEST_F(SuperBomb, TheBossIsHitWhereTheBlastMeetsItsRectangle) {
    // The first explosion only brings the bomb to its final place. The bosses are added
    // afterwards, so their damage comes from the direct runExplode call alone.
    CSuperBomb* bomb = explodeOne();
    const engine::Rect blast = bomb->boundingBox();
    EXPECT_EQ(blast.origin, bomb->position());
    // Just touching the bomb picture's box from the right, and just beside it.
    FakeBoss* touching = FakeBoss::make({blast.maxX(), blast.minY(), 50, 50});
    // With a box 48 wide at x 200, the touching boss starts at 248 and is hit, and this one at 249
    // is not: shared edges count as meeting.
    FakeBoss* beside = FakeBoss::make({blast.maxX() + 1, blast.minY(), 50, 50});
    layer_->addChild(touching, 34);
    layer_->addChild(beside, 34);
    bomb->runExplode();
    EXPECT_EQ(touching->damageTaken, 1000);
    EXPECT_EQ(beside->damageTaken, 0);
}

TEST_F(SuperBomb, EnemyBulletsGoOnlyThePlayersSideStays) {
    // Held by reference, since the blast takes them out of the layer and their parent is read
    // afterwards.
    std::vector<engine::RefPtr<CBullet>> enemy = {bullet(combat_tag::kEnemyBullet, 0),
                                                  bullet(combat_tag::kEnemyBullet, 7),
                                                  bullet(combat_tag::kEnemyBullet, 5)};
    // Standing still, well inside the screen and away from the plane.
    enemy[0]->setPosition(100, 600);
    enemy[1]->setPosition(200, 650);
    enemy[2]->setPosition(380, 600);
    // The layer hands bullets added at 30 and 40 on to its batches, which is why the checks below
    // expect a batch as the parent, not the layer.
    layer_->addChild(enemy[0].get(), 30);
    layer_->addChild(enemy[1].get(), 35);
    layer_->addChild(enemy[2].get(), 31);  // a homing rocket, among the targets
    engine::RefPtr<CBullet> mine = bullet(combat_tag::kPlayerBullet, 0);
    mine->setPosition(240, 400);  // standing still in the middle of the screen
    layer_->addChild(mine.get(), 40);
    CItemSprite* item = CItemSprite::createItem(ITEM_HP);
    item->setPosition(60, 700);
    layer_->addChild(item, 42);
    const float hp = player()->getHPPercentage();

    layer_->fireSuperBomb();
    advanceFrames(30);
    // All three must still be flying just before the blast, or their absence later would prove
    // nothing.
    for (const auto& flying : enemy) {
        ASSERT_NE(flying->parent(), nullptr);
    }
    advanceFrames(1 + 1);  // the blast, then the bullets' own updates
    for (const auto& gone : enemy) {
        EXPECT_EQ(gone->parent(), nullptr);
    }
    EXPECT_TRUE(layer_->enemyBullets()->empty());
    EXPECT_FALSE(layer_->targets()->contains(enemy[2].get()));
    EXPECT_EQ(mine->parent(), layer_->getPlayerBulletBatch());
    EXPECT_EQ(item->parent(), layer_);
    EXPECT_EQ(player()->getHPPercentage(), hp);

    // A bullet fired after the blast stays.
    engine::RefPtr<CBullet> later = bullet(combat_tag::kEnemyBullet, 0);
    later->setPosition(240, 600);
    layer_->addChild(later.get(), 30);
    // The bomb's blasts still play for most of this second, so the bullet's survival shows that
    // bullets are cleared at one moment, not for as long as the explosion is seen.
    advanceSeconds(1);
    EXPECT_EQ(later->parent(), layer_->getEnemyBulletBatch());
}
