/*
 * Opens a battle by writing the plane and level choices into the shared record and CGlobalData,
 * and only then making the scene and putting it in place of the running one. From there the test
 * moves time and taps through the inherited helpers. Battle objects are looked up afresh in the
 * running scene on every call rather than cached, so a lookup made while no battle layer is
 * running gives null instead of a stale pointer.
 */
#include "support/battle_fixture.h"

#include <cstdint>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/player_sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"

void BattleFixture::SetUp() {
    AfterMenuFixture::SetUp();
    // The iron curtain's animation, which the player's plane loads when it is made.
    ASSERT_GT(engine::SpriteFrameCache::shared().addSpriteFrames("effect/ironcurtain_anim.plist"),
              0);
}

void BattleFixture::choosePlane(int planeId) {
    // Plane ids count from 1 in the stored record but from 0 in the selection: plane 1 is stored
    // as "1" and selected as 0. So planeId must be at least 1.
    record()->updatecurrentPlan(std::to_string(planeId));
    data()->setSelectedPlayerID(static_cast<unsigned>(planeId - 1));
    data()->loadProData();
}

void BattleFixture::chooseLevel(int levelId) {
    // Level 16 goes in unshifted through its own call; the others are stored counting from 0, so
    // level 1 becomes 0 and level 15 becomes 14.
    if (levelId == 16) {
        data()->selecteLevel(levelId);
    } else {
        data()->setLevelID(static_cast<unsigned>(levelId - 1));
    }
}

CGameLayer* BattleFixture::openBattle(int levelId, int planeId) {
    choosePlane(planeId);
    chooseLevel(levelId);
    director().replaceScene(CGameScene::scene());
    advanceFrames();
    return layer();
}

void BattleFixture::tapStart() {
    ASSERT_TRUE(tapItemShowing("UI/prestart/btn_star_play.png")) << "no pre-start pop-up is open";
}

void BattleFixture::tapBoost(const std::string& picture) {
    ASSERT_TRUE(tapItemShowing(picture)) << "no boost button " << picture;
}

void BattleFixture::keepPlaneAlive() {
    // 240 frames are 4 s at 60 frames a second. The test is on the director's frame count, not on
    // the curtain's age: a curtain given at frame 250 is renewed at frame 480, and no gap exceeds
    // 240 frames.
    constexpr std::uint64_t kRenewFrames = 4 * 60;  // the curtain lasts 5 s
    CPlayerSprite* plane = player();
    if (plane && !plane->isDead() &&
        (!plane->isExistItem(ITEM_IRON_CURTAIN) || director().frameCount() % kRenewFrames == 0)) {
        plane->addItem(ITEM_IRON_CURTAIN);
    }
}

CGameLayer* BattleFixture::startBattle(int levelId, int planeId) {
    openBattle(levelId, planeId);
    tapStart();
    // At most 180 frames are stepped, and fewer when the plane flies sooner. A timeout marks the
    // test failed but still returns the layer.
    EXPECT_TRUE(advanceUntil(3, [] {
        return player() && player()->getCurState() == CPlayerSprite::kStateFlying;
    })) << "the plane never finished its entry flight";
    return layer();
}

void BattleFixture::switchOffEnemies() {
    CGameLayer* battle = layer();
    ASSERT_NE(battle, nullptr);
    engine::Node* sweeper = engine::Node::create();
    // The sweeper is a child of the battle layer, so it goes when the layer goes, and the captured
    // pointer is not used after that.
    sweeper->schedule("sweep", [battle](float) {
        // The snapshot holds references of its own, so removing a target inside the loop neither
        // upsets the iteration nor frees the node being handled.
        for (const engine::RefPtr<engine::Node>& target : battle->targets()->snapshot()) {
            const int tag = target->tag();
            if (tag == combat_tag::kEnemyPlane || tag == combat_tag::kGroundUnit ||
                tag == combat_tag::kHelicopter) {
                target->removeFromParent();
            } else if (auto* rocket = dynamic_cast<CBullet*>(target.get())) {
                rocket->removeSelf();
            }
        }
        for (const engine::RefPtr<CBullet>& bullet : battle->enemyBullets()->snapshot()) {
            bullet->removeSelf();
        }
    });
    battle->addChild(sweeper);
}

// Returned as a plain Node so that the header's layerChildren() template can walk the children
// while CGameLayer is only forward declared there.
engine::Node* BattleFixture::layerNode() {
    return findByType<CGameLayer>();
}

CGameLayer* BattleFixture::layer() {
    return static_cast<CGameLayer*>(layerNode());
}

CPlayerSprite* BattleFixture::player() {
    CGameLayer* battle = layer();
    return battle ? battle->getPlayer() : nullptr;
}

engine::Node* BattleFixture::layerChild(int tag) {
    CGameLayer* battle = layer();
    return battle ? battle->childByTag(tag) : nullptr;
}
