// The battle layer right after its initialisation: what it shows, where, and in which state.

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "battle/battle_layout.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_batch.h"
#include "engine/ui/menu.h"
#include "frontend/prestart_layer.h"
#include "state/global_data.h"
#include "support/battle_fixture.h"

namespace {

class LayerSetup : public BattleFixture {};

std::string numberName(size_t n) {
    char name[32];
    std::snprintf(name, sizeof name, "Cloud_%02zu.png", n);
    return name;
}

// The z-order of the layer's child that is (or holds) `node`.
int zOrderOf(const CGameLayer* layer, const engine::Node* node) {
    while (node && node->parent() != layer) {
        node = node->parent();
    }
    return node ? node->zOrder() : -1;
}

}  // namespace

TEST_F(LayerSetup, OpensPausedInTheFightWithThePrestartPopUpOnTop) {
    CGameLayer* layer = openBattle(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(g_GameLayer, layer);
    EXPECT_TRUE(engine::Director::shared().isPaused());
    EXPECT_EQ(layer->getState(), CGameLayer::kStateFight);
    EXPECT_FALSE(layer->isGameStarted());
    EXPECT_EQ(layer->hud().scoreLabel->string(), "0000000");
    EXPECT_EQ(layer->hud().bombGauge->percentage(), 0);
    EXPECT_EQ(layer->hud().livesLabel->string(), "2");
    EXPECT_EQ(layer->hud().bottleLabel->string(), "2");
    EXPECT_EQ(layer->getBottleCount(), 2);

    auto prestarts = layerChildren<PrestartLayer>();
    ASSERT_EQ(prestarts.size(), 1u);
    EXPECT_EQ(prestarts[0]->zOrder(), 2000);
    EXPECT_EQ(prestarts[0]->tag(), engine::Node::kNoTag);
    // The pre-start pop-up is drawn over everything but the hidden exchange pop-up.
    EXPECT_EQ(layer->children().back(), CGameLayer::buyHpLayer);
    EXPECT_FALSE(CGameLayer::buyHpLayer->isVisible());

    // Nothing moves while the pop-up is open.
    const engine::Point piece = layer->getMapPieces().front()->position();
    advanceFrames(30);
    EXPECT_EQ(layer->getMapPieces().front()->position(), piece);
    EXPECT_EQ(layer->getLevelClock(), 0);
}

TEST_F(LayerSetup, ChildrenFollowTheZOrderTable) {
    CGameLayer* layer = openBattle(1);
    ASSERT_NE(layer, nullptr);
    const CGameLayer::Hud& hud = layer->hud();
    EXPECT_EQ(zOrderOf(layer, layer->getMapPieces()[0]), 1);
    EXPECT_EQ(zOrderOf(layer, layer->getMapPieces()[1]), 1);
    EXPECT_EQ(zOrderOf(layer, layer->getLowClouds().front().sprite), 21);
    EXPECT_EQ(zOrderOf(layer, layer->getEnemyBulletBatch()), 30);
    EXPECT_EQ(zOrderOf(layer, layer->getEnemyBulletBatchHigh()), 35);
    EXPECT_EQ(zOrderOf(layer, layer->getPlayerBulletBatch()), 40);
    EXPECT_EQ(zOrderOf(layer, layer->getPlayer()), 42);
    EXPECT_EQ(layer->getPlayer()->tag(), combat_tag::kPlayer);
    EXPECT_EQ(zOrderOf(layer, layer->getHighClouds().front().sprite), 51);
    EXPECT_EQ(zOrderOf(layer, hud.pauseBg), 60);
    EXPECT_EQ(zOrderOf(layer, hud.scoreLabel), 60);  // in the top bar
    EXPECT_EQ(zOrderOf(layer, hud.bombButton), 62);
    EXPECT_EQ(zOrderOf(layer, hud.continueItem), 62);
    EXPECT_EQ(zOrderOf(layer, CGameLayer::buyHpLayer), 4096);
    EXPECT_EQ(CGameLayer::buyHpLayer->tag(), combat_tag::kBuyHpLayer);

    // Among equals, the later comes above: the top bar over the pause background, the pause
    // menu over the item menu.
    const auto& children = layer->children();
    auto indexOf = [&](const engine::Node* node) {
        while (node->parent() != layer) {
            node = node->parent();
        }
        return std::find(children.begin(), children.end(), node) - children.begin();
    };
    EXPECT_LT(indexOf(hud.pauseBg), indexOf(hud.scoreLabel));
    EXPECT_LT(indexOf(hud.bottleButton), indexOf(hud.continueItem));

    // The pause pop-up is built hidden.
    EXPECT_FALSE(hud.pauseBg->isVisible());
    EXPECT_FALSE(hud.backMainItem->isVisible());
    EXPECT_FALSE(hud.continueItem->isVisible());
    EXPECT_EQ(hud.bottleLabel->parent(), hud.bottleButton);
    EXPECT_EQ(hud.bottleLabel->tag(), 100);
    EXPECT_EQ(hud.bombGauge->parent(), hud.bombButton);
}

TEST_F(LayerSetup, HudStandsWhereTheLayoutPutsIt) {
    CGameLayer* layer = openBattle(1);
    ASSERT_NE(layer, nullptr);
    const CGameLayer::Hud& hud = layer->hud();
    // The top bar fills the top 80 points; the pause button sits at its left end.
    const engine::Point pause = hud.pauseButton->convertToWorldSpace({22, 22});
    EXPECT_NEAR(pause.x, 22 + 5, 1e-3f);
    EXPECT_NEAR(pause.y, 800 - 22 - 3, 1e-3f);
    EXPECT_EQ(hud.livesLabel->position(), engine::Point(407, 45));
    EXPECT_EQ(hud.livesLabel->parent()->position(), engine::Point(240, 760));
    // The HP bar fills its box but for 5 points on each side.
    const engine::Rect hpBox = hud.hpBar->boundingBox();
    EXPECT_NEAR(hpBox.minX(), 5, 1e-3f);
    EXPECT_NEAR(hpBox.size.width, 190 - 10, 1e-3f);
    EXPECT_EQ(hud.hpBar->percentage(), 100);
    // The item menu stands at the right edge, the bottle button above the bomb button.
    const engine::Point bottle = hud.bottleButton->convertToWorldSpace({36, 36});
    const engine::Point bomb = hud.bombButton->convertToWorldSpace({36, 36});
    EXPECT_NEAR(bottle.x, 480 - 36, 1e-3f);
    EXPECT_NEAR(bomb.x, 480 - 36, 1e-3f);
    EXPECT_NEAR(bottle.y - bomb.y, 72 + 15, 1e-3f);
    EXPECT_NEAR((bottle.y + bomb.y) / 2, 72 + 35, 1e-3f);
    // The pause pop-up's buttons stand 0.04 H above and below the window's centre.
    EXPECT_NEAR(hud.backMainItem->convertToWorldSpace({85, 26}).y, 400 + 32, 1e-3f);
    EXPECT_NEAR(hud.continueItem->convertToWorldSpace({85, 26}).y, 400 - 32, 1e-3f);
}

TEST_F(LayerSetup, BackgroundByLevel) {
    const std::map<int, std::string> pictures = {{1, "gameLayerBg0.jpg"},  {5, "gameLayerBg4.jpg"},
                                                 {6, "gameLayerBg0.jpg"},  {11, "gameLayerBg0.jpg"},
                                                 {13, "gameLayerBg2.jpg"}, {16, "gameLayerBg.jpg"}};
    for (const auto& [levelId, picture] : pictures) {
        SCOPED_TRACE(levelId);
        CGameLayer* layer = openBattle(levelId);
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->getMapPieces().size(), 2u);
        for (engine::Sprite* piece : layer->getMapPieces()) {
            EXPECT_EQ(piece->displayedFrameName(), picture);
        }
        // Two pieces of 1024 points, stacked from the bottom edge.
        EXPECT_EQ(layer->getMapPieces()[0]->position(), engine::Point(240, 512));
        EXPECT_EQ(layer->getMapPieces()[1]->position(), engine::Point(240, 1536));
    }
}

TEST_F(LayerSetup, CloudRowsFromTheCloudFrames) {
    // The generated sheet has eight cloud pictures; the rows take up to 32, the high row in
    // order, the low row the first four again and again.
    CGameLayer* layer = openBattle(1);
    ASSERT_NE(layer, nullptr);
    const auto& high = layer->getHighClouds();
    const auto& low = layer->getLowClouds();
    ASSERT_EQ(high.size(), 8u);
    ASSERT_EQ(low.size(), 32u);
    for (size_t i = 0; i < high.size(); ++i) {
        EXPECT_EQ(high[i].active, i == 0) << i;
        EXPECT_EQ(high[i].dir, engine::Point(0, -1));
        EXPECT_EQ(high[i].sprite->opacity(), 170);
        EXPECT_GE(high[i].speed, 300);
        EXPECT_LT(high[i].speed, 600);
        EXPECT_GE(high[i].sprite->scale(), 1.5f);
        EXPECT_LT(high[i].sprite->scale(), 3.0f);
        // Just above the top edge, by the picture's own height.
        EXPECT_FLOAT_EQ(high[i].sprite->position().y, 800 + 160);
    }
    std::set<float> lowHeights;
    for (size_t j = 0; j < low.size(); ++j) {
        EXPECT_TRUE(low[j].active);
        EXPECT_EQ(low[j].sprite->displayedFrameName(), numberName(j % 4 + 1)) << j;
        EXPECT_GE(low[j].sprite->position().y, 0);
        EXPECT_LT(low[j].sprite->position().y, 1600);
        EXPECT_EQ(static_cast<int>(low[j].sprite->rotation()) % 90, 0);
        lowHeights.insert(low[j].sprite->position().y);
    }
    EXPECT_GT(lowHeights.size(), 16u);  // spread, not stacked
}

TEST_F(LayerSetup, ThirtyTwoCloudFramesFillTheHighRow) {
    auto& cache = engine::SpriteFrameCache::shared();
    for (int n = 9; n <= 40; ++n) {
        cache.addFrame(numberName(n), engine::SpriteFrame::synthetic(numberName(n), 64, 64));
    }
    CGameLayer* layer = openBattle(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getHighClouds().size(), 32u);
    EXPECT_EQ(layer->getHighClouds().back().sprite->displayedFrameName(), numberName(32));
    EXPECT_EQ(layer->getLowClouds().size(), 32u);
}

TEST_F(LayerSetup, WithoutCloudFramesBothRowsAreEmptyAndTheBattleRuns) {
    engine::SpriteFrameCache::shared().removeFrameByName(numberName(1));
    CGameLayer* layer = openBattle(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getHighClouds().empty());
    EXPECT_TRUE(layer->getLowClouds().empty());
    tapStart();
    advanceFrames(120);
    EXPECT_GT(layer->getLevelClock(), 1.9f);
}

TEST_F(LayerSetup, TiltEventsOnlyWithTiltSteering) {
    for (bool tilt : {false, true}) {
        SCOPED_TRACE(tilt);
        data()->setGravityControl(tilt);
        data()->setOption();  // as the settings page stores it
        CGameLayer* layer = openBattle(1);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->isTiltEnabled(), tilt);
        EXPECT_TRUE(layer->isBackKeyEnabled());
    }
}
