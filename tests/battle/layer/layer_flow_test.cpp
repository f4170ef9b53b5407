// The battle's level flow: the fight, the boss, the level end, the landing and the results;
// lost planes, lives and the revive; the endless reload; the scrolling; the boosts.

#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "bosses/boss.h"
#include "engine/scene/director.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu_item.h"
#include "frontend/game_statistics_layer.h"
#include "frontend/reborn_layer.h"
#include "probes.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/user_info_bean.h"
#include "support/battle_fixture.h"

namespace {

class LayerFlow : public BattleFixture {
protected:
    // Destroys the flying plane the way enemy fire does and waits until the layer has dealt
    // with its loss.
    void losePlane() {
        CPlayerSprite* plane = player();
        ASSERT_NE(plane, nullptr);
        ASSERT_TRUE(advanceUntil(4, [&] { return canBeHurt(plane); }));
        engine::RefPtr<CPlayerSprite> held(plane);
        while (!plane->isDead()) {
            plane->underAttack(100000);
        }
        ASSERT_TRUE(advanceUntil(
            5, [&] { return player() != plane || engine::Director::shared().isPaused(); }));
    }
    // The plane takes damage only once its protection at the start is over.
    static bool canBeHurt(CPlayerSprite* plane) {
        const float before = plane->getHPPercentage();
        plane->underAttack(1000);
        const bool hurt = plane->getHPPercentage() < before;
        if (hurt) {
            plane->addHealthPoint(100000);
        }
        return hurt;
    }
    static bool shows(engine::Node* root, const std::string& frame) {
        bool found = false;
        visitTree([&](engine::Node& node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            found = found ||
                    (sprite && isWithin(sprite, root) && sprite->displayedFrameName() == frame);
        });
        return found;
    }
};

}  // namespace

TEST_F(LayerFlow, LevelOneFromTheFightToTheResults) {
    CGameLayer* layer = startBattle(1);
    ASSERT_NE(layer, nullptr);
    const float bossTime = layer->getLevelData().bossTime;
    ASSERT_TRUE(
        advanceUntil(bossTime + 1, [&] { return layer->getState() == CGameLayer::kStateBoss; }));
    // The boss came in the first frame past its time.
    EXPECT_GT(layer->getLevelClock(), bossTime);
    EXPECT_LE(layer->getLevelClock() - kFrame, bossTime + 1e-3f);
    auto bosses = layerChildren<CBoss>();
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses[0]->zOrder(), 34);
    EXPECT_EQ(bosses[0]->tag(), combat_tag::kBoss);
    EXPECT_TRUE(layer->targets()->contains(bosses[0]));
    // The level clock stands still in the boss fight.
    const float clock = layer->getLevelClock();
    advanceFrames(60);
    EXPECT_EQ(layer->getLevelClock(), clock);

    // The closing wave ends in the level's clear: the airport scrolls in.
    ASSERT_TRUE(advanceUntil(60, [&] { return layer->getState() == CGameLayer::kStateApproach; }));
    ASSERT_NE(layer->getAirport(), nullptr);
    EXPECT_TRUE(layer->getAirport()->isVisible());
    EXPECT_EQ(player()->zOrder(), 20);
    EXPECT_GT(layer->getAirport()->position().y, 800);
    ASSERT_TRUE(advanceUntil(10, [&] { return layer->getState() == CGameLayer::kStateWait; }));
    const float landingY = layer->getAirport()->position().y;
    EXPECT_LT(landingY, 800 - 210 - 75);

    // The map stands still from the landing on; 2 s later the results.
    const engine::Point piece = layer->getMapPieces().front()->position();
    int frames = 0;
    while (layer->getState() == CGameLayer::kStateWait && frames < 300) {
        advanceFrames();
        ++frames;
    }
    EXPECT_EQ(frames, 121);
    EXPECT_EQ(layer->getMapPieces().front()->position(), piece);
    EXPECT_EQ(layer->getState(), CGameLayer::kStateResults);
    EXPECT_TRUE(engine::Director::shared().isPaused());
    engine::Node* result = layerChild(combat_tag::kResultLayer);
    ASSERT_NE(result, nullptr);
    EXPECT_NE(dynamic_cast<GameStatisticsLayer*>(result), nullptr);
    EXPECT_EQ(result->zOrder(), 1000);
    EXPECT_TRUE(shows(result, "win.png"));
    EXPECT_FALSE(layer->hud().bombButton->isVisible());
    EXPECT_FALSE(layer->hud().bottleButton->isVisible());
    EXPECT_EQ(record()->getbloodVolume(), layer->getBottleCount());

    // Never a second result pop-up.
    layer->scoreCurLevel();
    EXPECT_EQ(findAllByTag(combat_tag::kResultLayer).size(), 1u);
}

TEST_F(LayerFlow, TwoLivesGiveThreePlanesThenTheReviveOffer) {
    CGameLayer* layer = startBattle(1);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(record()->getlifeValue(), 2);
    for (int lives = 1; lives >= 0; --lives) {
        SCOPED_TRACE(lives);
        CPlayerSprite* lost = player();
        losePlane();
        EXPECT_NE(player(), lost);
        EXPECT_EQ(layer->childByTag(combat_tag::kPlayer), player());
        EXPECT_EQ(record()->getlifeValue(), lives);
        advanceFrames();
        EXPECT_EQ(layer->hud().livesLabel->string(), std::to_string(lives));
        ASSERT_TRUE(advanceUntil(
            2, [&] { return player()->getCurState() == CPlayerSprite::kStateFlying; }));
    }
    losePlane();
    EXPECT_TRUE(engine::Director::shared().isPaused());
    engine::Node* reborn = layerChild(combat_tag::kRebornLayer);
    ASSERT_NE(dynamic_cast<RebornLayer*>(reborn), nullptr);
    EXPECT_EQ(reborn->zOrder(), 2000);
    EXPECT_FALSE(layer->hud().pauseButton->isEnabled());
    EXPECT_FALSE(layer->hud().bombButton->isEnabled());
    EXPECT_EQ(layer->getState(), CGameLayer::kStateResults);
    EXPECT_EQ(layer->getSavedState(), CGameLayer::kStateFight);
    layer->scoreCurLevel();
    EXPECT_EQ(findAllByTag(combat_tag::kRebornLayer).size(), 1u);
}
