#pragma once

#include <gtest/gtest.h>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/entity.h"
#include "battle/fake_targets.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "bosses/base_boss.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "state/global_data.h"
#include "support/battle_fixture.h"

// Bullets and enemies on the battle fixture. scene_ is a plain running scene, where there is no
// battle layer; battle() opens level 1 and parks the player's plane in the top-left corner,
// where its own fire leaves the screen at once; plane() is that plane once its first 3 s of
// protection are over. The level's first wave comes at 4 s of level time: tests in the battle
// are done before it, or do not mind it.
class CombatTest : public BattleFixture {
protected:
    static constexpr engine::Point kPlaneSpot{40, 600};

    void SetUp() override {
        BattleFixture::SetUp();
        scene_ = runningScene();
    }

    static void step(int frames = 1, float dt = kFrame) { director().stepFrames(frames, dt); }
    static CGlobalData& game() { return *data(); }

    CGameLayer* battle() {
        if (!layer_) {
            parkInBattle(1);
        }
        return layer_;
    }
    // A new battle of the level in place of any open one, the plane parked at kPlaneSpot.
    CGameLayer* parkInBattle(int levelId) {
        layer_ = startBattle(levelId);
        touchDown(kPlaneSpot - engine::Point{0, 75});  // the plane flies 75 points ahead
        EXPECT_TRUE(advanceUntil(1, [] { return player()->position() == kPlaneSpot; }));
        return layer_;
    }
    CPlayerSprite* plane() {
        battle();
        if (!hurtable_) {
            // Flying since the start of its second second; protected until the end of its third.
            advanceSeconds(2.05f);
            hurtable_ = true;
        }
        return player();
    }
    void killPlane() {
        plane()->underAttack(100000);
        ASSERT_TRUE(player()->isDead());
    }
    float planeHealth() { return plane()->getHPPercentage(); }

    // Adds a node to the open battle layer, which routes it by its tag. (Opening the battle
    // takes frames, at whose end a node made before would be released.)
    template <class T>
    T* add(T* node, int zOrder) {
        EXPECT_NE(layer_, nullptr) << "the battle must be open before its nodes are made";
        if (layer_) {
            layer_->addChild(node, zOrder);
        }
        return node;
    }

    static CBullet* bullet(int tag, int type, engine::Point at, engine::Point dir = {0, 1},
                           float speed = 0.0f, BULLET_KINDS kind = 0, int damage = 10) {
        BULLET_DATA data;
        data.type = type;
        data.speed = speed;
        data.dir = dir;
        data.damage = damage;
        CBullet* made = CBullet::createBullet(tag, data, kind);
        made->setPosition(at);
        return made;
    }

    engine::Scene* scene_ = nullptr;
    CGameLayer* layer_ = nullptr;

private:
    bool hurtable_ = false;
};
