// Where the battle layer puts what is added to it, by tag, through every form of addChild, and
// what removing takes out of its lists.

#include <functional>
#include <string>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/fake_targets.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "engine/sprites/sprite_batch.h"
#include "support/battle_fixture.h"

namespace {

// Each test gets a freshly started level 1 battle, kept in layer_. Nodes come from the fakes or
// from CBullet::createBullet, already tagged, and enter the layer through one of three addChild
// forms. The tests then read back the parent, the z-order, the tag and the membership in targets()
// and enemyBullets(). Where a node is looked up after its removal, the test holds its own
// reference to it first.
class LayerRouting : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        layer_ = startBattle(1);
        // A fatal failure in SetUp makes googletest skip the test body, so no test dereferences a
        // null layer_.
        ASSERT_NE(layer_, nullptr);
    }

    // Adds through the form with `arguments` arguments (the node carries its tag already).
    void add(engine::Node* node, int arguments, int zOrder) {
        // The shorter forms take what they lack from the node itself: one argument leaves both
        // z-order and tag to it, so the z-order is set beforehand, and two arguments leave only
        // the tag.
        switch (arguments) {
            case 1:
                node->setZOrder(zOrder);
                layer_->addChild(node);
                break;
            case 2:
                layer_->addChild(node, zOrder);
                break;
            default:
                layer_->addChild(node, zOrder, node->tag());
                break;
        }
    }

    // The type matters to the routing: in the table, type 5 lands among the targets, types 0 and 7
    // among the enemy bullets.
    static CBullet* enemyBullet(int type) {
        BULLET_DATA data;
        data.type = type;
        data.speed = 0;
        return CBullet::createBullet(combat_tag::kEnemyBullet, data, 0);
    }

    CGameLayer* layer_ = nullptr;
};

}  // namespace

TEST_F(LayerRouting, EveryFormRoutesByTag) {
    // make is a factory rather than a node because each form of addChild needs a fresh one.
    // parentOf is asked after the add, and its captureless lambdas convert to the plain function
    // pointer.
    struct Case {
        const char* name;
        std::function<engine::Node*()> make;
        int zOrder;
        engine::Node* (*parentOf)(CGameLayer*);
        bool target, enemyBullet;
    };
    auto layerItself = [](CGameLayer* layer) -> engine::Node* { return layer; };
    auto lowBatch = [](CGameLayer* layer) -> engine::Node* { return layer->getEnemyBulletBatch(); };
    auto highBatch = [](CGameLayer* layer) -> engine::Node* {
        return layer->getEnemyBulletBatchHigh();
    };
    auto playerBatch = [](CGameLayer* layer) -> engine::Node* {
        return layer->getPlayerBulletBatch();
    };
    // Enemy bullets split by z-order: 30 and 31 go to the low batch, 35 to the high one. The
    // rocket shares tag and z-order 30 with the bullet below it, yet its type keeps it on the
    // layer itself.
    const Case cases[] = {
        {"enemy plane", [] { return FakeTarget::make(combat_tag::kEnemyPlane); }, 31, layerItself,
         true, false},
        {"ground unit", [] { return FakeTarget::make(combat_tag::kGroundUnit); }, 11, layerItself,
         true, false},
        {"boss", [] { return FakeBoss::make({}); }, 34, layerItself, true, false},
        {"helicopter", [] { return FakeTarget::make(combat_tag::kHelicopter); }, 31, layerItself,
         true, false},
        {"drone", [] { return FakeTarget::make(combat_tag::kBossDrone); }, 34, layerItself, true,
         false},
        {"homing rocket", [] { return enemyBullet(5); }, 30, layerItself, true, false},
        {"enemy bullet z30", [] { return enemyBullet(0); }, 30, lowBatch, false, true},
        {"enemy bullet z31", [] { return enemyBullet(7); }, 31, lowBatch, false, true},
        {"enemy bullet z35", [] { return enemyBullet(0); }, 35, highBatch, false, true},
        {"player bullet",
         [] {
             BULLET_DATA data;
             data.speed = 0;
             return CBullet::createBullet(combat_tag::kPlayerBullet, data, 0);
         },
         40, playerBatch, false, false},
        {"untagged", [] { return engine::Node::create(); }, 58, layerItself, false, false},
    };
    for (const Case& c : cases) {
        for (int arguments = 1; arguments <= 3; ++arguments) {
            SCOPED_TRACE(std::string(c.name) + ", form " + std::to_string(arguments));
            engine::Node* node = c.make();
            // Read before the add, so that a form which changes the tag is caught below.
            const int tag = node->tag();
            add(node, arguments, c.zOrder);
            EXPECT_EQ(node->parent(), c.parentOf(layer_));
            EXPECT_EQ(node->zOrder(), c.zOrder);
            EXPECT_EQ(node->tag(), tag);
            EXPECT_EQ(layer_->targets()->contains(node), c.target);
            // A node that is no CBullet, such as the untagged one, casts to null, and the list
            // must answer false for that.
            EXPECT_EQ(layer_->enemyBullets()->contains(dynamic_cast<CBullet*>(node)),
                      c.enemyBullet);
            // The test keeps no reference here, so the node is not touched after this.
            node->removeFromParent();
        }
    }
}

TEST_F(LayerRouting, RemovalTakesTargetsOutButLeavesRocketsToThemselves) {
    FakeTarget* enemy = FakeTarget::make(combat_tag::kEnemyPlane);
    layer_->addChild(enemy, 31);
    ASSERT_TRUE(layer_->targets()->contains(enemy));
    // Keeps the enemy alive past its removal, so the lookup below compares a valid pointer.
    engine::RefPtr<engine::Node> held(enemy);
    enemy->removeFromParent();  // an enemy removing itself
    EXPECT_FALSE(layer_->targets()->contains(enemy));

    CBullet* rocket = enemyBullet(5);
    layer_->addChild(rocket, 30);
    engine::RefPtr<engine::Node> heldRocket(rocket);
    // Removal through the layer this time, not through the node.
    layer_->removeChild(rocket, true);
    EXPECT_TRUE(layer_->targets()->contains(rocket));  // the bullet takes itself out
}

TEST_F(LayerRouting, ThePlaneIsTheChildTaggedAsThePlayer) {
    // The lookup by tag must give the very object that getPlayer() returns, and the plane must not
    // count as one of its own targets.
    EXPECT_EQ(layer_->childByTag(combat_tag::kPlayer), layer_->getPlayer());
    EXPECT_FALSE(layer_->targets()->contains(layer_->getPlayer()));
}
