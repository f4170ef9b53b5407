// The battle's level flow: the fight, the boss, the level end, the landing and the results;
// lost planes, lives and the revive; the endless reload; the scrolling; the boosts. The enemies
// are switched off where they would only get in the way.

#include "battle/combat_tags.h"
#include "battle/fake_targets.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "bosses/base_boss.h"
#include "bosses/boss.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu_item.h"
#include "frontend/game_statistics_layer.h"
#include "frontend/reborn_layer.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/user_info_bean.h"
#include "support/battle_fixture.h"

namespace {

// Shortcuts to the turning points of a level: a lost plane, a dead boss, a tapped pop-up button.
// They let the flow tests skip the fighting in between.
class LayerFlow : public BattleFixture {
protected:
    // Destroys the flying plane the way enemy fire does, once its protection at the start is
    // over, and waits until the battle has dealt with the loss.
    void losePlane() {
        // Keeps the old plane alive through the wait, so its replacement cannot be built at the
        // same address and be mistaken for it.
        engine::RefPtr<CPlayerSprite> plane(player());
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(plane, nullptr);
        advanceSeconds(3.1f);
        plane->underAttack(100000);
        ASSERT_TRUE(plane->isDead());
        // A loss ends in one of two ways: a new plane while lives are left, or a paused director
        // under the revive offer.
        ASSERT_TRUE(advanceUntil(5, [&] { return player() != plane || director().isPaused(); }));
    }
    // What a boss does when it is destroyed, without waiting for one to be shot down: it reports
    // its death and goes.
    void bossDies() {
        // Bosses already fighting are taken out without dying, so one call stands for exactly one
        // kill. The endless level test counts on that: two calls, two kills.
        for (BaseBoss* fighting : layerChildren<BaseBoss>()) {
            fighting->removeFromParent();
        }
        FakeBoss* boss = FakeBoss::make({});
        layer()->addChild(boss, 34);
        boss->died();
    }
    // Taps the button tagged `tag` on the pop-up of type T.
    template <class T>
    bool tapOnPopUp(int tag) {
        // False when no such pop-up is open. Tags can repeat across menus, so the button must also
        // lie within this pop-up.
        const T* popUp = findByType<T>();
        return popUp && tapMenuItem([popUp, tag](const engine::MenuItem& item) {
                   return item.tag() == tag && isWithin(&item, popUp);
               });
    }
    // Frames until the state changes from `state`, at most `seconds`.
    int framesIn(int state, float seconds = 30) {
        // Returns 0 if the layer is not in the state to begin with. Running into the limit also
        // returns a plain count, so callers check the state that follows.
        int frames = 0;
        while (layer()->getState() == state && frames < seconds * 60) {
            advanceFrames();
            ++frames;
        }
        return frames;
    }
    static bool shows(engine::Node* root, const std::string& frame) {
        bool found = false;
        visitTree([&](engine::Node& node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            // Keeps an earlier match, since the walk goes on over the whole tree after a hit.
            // Sprites outside `root` do not count.
            found = found ||
                    (sprite && isWithin(sprite, root) && sprite->displayedFrameName() == frame);
        });
        return found;
    }
};

}  // namespace

TEST_F(LayerFlow, LevelOneFromTheFightToTheResults) {
    CGameLayer* layer = startBattle(1);
    switchOffEnemies();
    ASSERT_NE(layer, nullptr);
    const float bossTime = layer->getLevelData().bossTime;
    ASSERT_TRUE(
        advanceUntil(bossTime + 1, [&] { return layer->getState() == CGameLayer::kStateBoss; }));
    // The boss came in the first frame past its time.
    EXPECT_GT(layer->getLevelClock(), bossTime);
    // One frame earlier the clock had not yet passed the boss time; the 1e-3 allows for rounding
    // in the summed frame times.
    EXPECT_LE(layer->getLevelClock() - kFrame, bossTime + 1e-3f);
    auto bosses = layerChildren<CBoss>();
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses[0]->zOrder(), 34);
    EXPECT_EQ(bosses[0]->tag(), combat_tag::kBoss);
    EXPECT_TRUE(layer->targets()->contains(bosses[0]));
    // The level clock stands still in the boss fight.
    const float clock = layer->getLevelClock();
    // A second of fighting. The comparison after it is exact because a stopped clock adds nothing,
    // not even a rounding error.
    advanceFrames(60);
    EXPECT_EQ(layer->getLevelClock(), clock);

    // The closing wave ends in the level's clear: the airport scrolls in.
    ASSERT_TRUE(advanceUntil(60, [&] { return layer->getState() == CGameLayer::kStateApproach; }));
    ASSERT_NE(layer->getAirport(), nullptr);
    EXPECT_TRUE(layer->getAirport()->isVisible());
    EXPECT_EQ(player()->zOrder(), 20);
    // The airport starts above the top edge of the 800-point window and has to come down below 515
    // by the time the plane has landed.
    EXPECT_GT(layer->getAirport()->position().y, 800);
    ASSERT_TRUE(advanceUntil(10, [&] { return layer->getState() == CGameLayer::kStateWait; }));
    const float landingY = layer->getAirport()->position().y;
    EXPECT_LT(landingY, 800 - 210 - 75);

    // The map stands still from the landing on; 2 s later the results.
    const engine::Point piece = layer->getMapPieces().front()->position();
    int frames = 0;
    // The limit of 300 frames, 5 s, keeps a wait that never ends from hanging the test.
    while (layer->getState() == CGameLayer::kStateWait && frames < 300) {
        advanceFrames();
        ++frames;
    }
    // 120 frames make up the 2 s, and the state changes in the one after them.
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
    // The bottles left in the battle are written back to the player's record by the time the
    // results show.
    EXPECT_EQ(record()->getbloodVolume(), layer->getBottleCount());

    // Never a second result pop-up.
    layer->scoreCurLevel();
    EXPECT_EQ(findAllByTag(combat_tag::kResultLayer).size(), 1u);
}

TEST_F(LayerFlow, TwoLivesGiveThreePlanesThenTheReviveOffer) {
    CGameLayer* layer = startBattle(1);
    switchOffEnemies();
    ASSERT_NE(layer, nullptr);
    // The record counts spare planes: two of them plus the one already flying make three.
    ASSERT_EQ(record()->getlifeValue(), 2);
    for (int lives = 1; lives >= 0; --lives) {
        SCOPED_TRACE(lives);
        // Serves only for comparing addresses and is not dereferenced after the loss.
        CPlayerSprite* lost = player();
        losePlane();
        EXPECT_NE(player(), lost);
        EXPECT_EQ(layer->childByTag(combat_tag::kPlayer), player());
        EXPECT_EQ(record()->getlifeValue(), lives);
        // The label catches up with the record on the next frame.
        advanceFrames();
        EXPECT_EQ(layer->hud().livesLabel->string(), std::to_string(lives));
        // The new plane flies in first; the next loss waits until it is under the player's
        // control.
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
    // The layer stops in the results state but remembers the fight it was in, which is the state a
    // bought revive goes back to.
    EXPECT_EQ(layer->getState(), CGameLayer::kStateResults);
    EXPECT_EQ(layer->getSavedState(), CGameLayer::kStateFight);
    // Scoring again while the offer is open must not stack a second one on top.
    layer->scoreCurLevel();
    EXPECT_EQ(findAllByTag(combat_tag::kRebornLayer).size(), 1u);
}

TEST_F(LayerFlow, AReviveBoughtWithGoldBringsANewPlaneWhereTheBattleStopped) {
    CGameLayer* layer = startBattle(1);
    switchOffEnemies();
    // The revive costs 100, so 150 gold shows a payment that leaves 50.
    ASSERT_EQ(record()->updategoldValue(150), 0);
    // The first plane and both spares. The third loss pauses the director under the offer, so the
    // last 1.1 s moves nothing in the battle.
    for (int plane = 0; plane < 3; ++plane) {
        losePlane();
        advanceSeconds(1.1f);  // the next plane's entry flight
    }
    ASSERT_NE(layerChild(combat_tag::kRebornLayer), nullptr);
    CPlayerSprite* lost = player();

    ASSERT_TRUE(tapOnPopUp<RebornLayer>(RebornLayer::kReviveTag));
    EXPECT_EQ(record()->getgoldValue(), 50);
    EXPECT_EQ(layerChild(combat_tag::kRebornLayer), nullptr);
    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(layer->hud().pauseButton->isEnabled());
    EXPECT_TRUE(layer->hud().bombButton->isVisible());
    EXPECT_TRUE(layer->hud().bottleButton->isVisible());
    advanceFrames();
    // The bought life went on the new plane at once.
    EXPECT_NE(player(), lost);
    // No life was left, one was bought and the new plane used it: 0 + 1 - 1 = 0.
    EXPECT_EQ(record()->getlifeValue(), 0);
    EXPECT_EQ(layer->getState(), CGameLayer::kStateFight);
    // The state alone would not show that the battle moves again, so the level clock has to
    // advance as well.
    const float clock = layer->getLevelClock();
    advanceSeconds(1);
    EXPECT_GT(layer->getLevelClock(), clock);
}

TEST_F(LayerFlow, ADeclinedReviveShowsTheLostResultOnce) {
    CGameLayer* layer = startBattle(1);
    switchOffEnemies();
    for (int plane = 0; plane < 3; ++plane) {
        losePlane();
        advanceSeconds(1.1f);
    }
    // Changes the count while the offer is open, so the check on the record below can tell the
    // battle's current count from the one it started with.
    tapMenuItem(layer->hud().bottleButton);  // one bottle drunk meanwhile
    ASSERT_TRUE(tapOnPopUp<RebornLayer>(RebornLayer::kCloseTag));
    engine::Node* result = layerChild(combat_tag::kResultLayer);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->zOrder(), 1000);
    EXPECT_TRUE(shows(result, "lose.png"));
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(record()->getbloodVolume(), layer->getBottleCount());
    // Declining a second time must not add another result.
    layer->reBornHandle(false);
    EXPECT_EQ(findAllByTag(combat_tag::kResultLayer).size(), 1u);
}

TEST_F(LayerFlow, ADamagedLivesCellEndsTheGameButARevivePaidForStillBringsAPlane) {
    // A hand-edited save file: the lives cell fails its check and reads -1.
    ASSERT_EQ(DBUtil::execSql("UPDATE userInfo SET lifeValue = 'f00d'"), 0);
    // The record in memory still holds the old value until it is read back from the database.
    ASSERT_EQ(DBUtil::getUserInfoFromDB(record()), 0);
    ASSERT_EQ(record()->getlifeValue(), -1);
    CGameLayer* layer = startBattle(1);
    switchOffEnemies();
    losePlane();
    // A single loss leads straight to the offer, since -1 counts as no spare plane. The value
    // stays at -1 and is not counted down further.
    EXPECT_NE(layerChild(combat_tag::kRebornLayer), nullptr);
    EXPECT_EQ(record()->getlifeValue(), -1);

    // The 100 gold buy a life from none, not from -1.
    ASSERT_EQ(record()->updategoldValue(100), 0);
    CPlayerSprite* lost = player();
    ASSERT_TRUE(tapOnPopUp<RebornLayer>(RebornLayer::kReviveTag));
    advanceFrames();
    EXPECT_NE(player(), lost);
    // One life bought from none makes 1, and the new plane uses it up. Counted from -1 the
    // purchase would only have reached 0, with no life for a plane.
    EXPECT_EQ(record()->getlifeValue(), 0);
    EXPECT_EQ(layerChild(combat_tag::kRebornLayer), nullptr);
    EXPECT_EQ(layer->getState(), CGameLayer::kStateFight);
}

TEST_F(LayerFlow, ADamagedBottleCellIsNoBottleAndTheBloodBoostStillGivesFive) {
    ASSERT_EQ(DBUtil::execSql("UPDATE userInfo SET bloodVolume = 'f00d'"), 0);
    ASSERT_EQ(DBUtil::getUserInfoFromDB(record()), 0);
    ASSERT_EQ(record()->getbloodVolume(), -1);
    ASSERT_EQ(record()->updatedollarValue(10000), 0);
    CGameLayer* layer = openBattle(2);
    // The battle takes the unreadable -1 as no bottles, so the boost gives 0 + 5 = 5. Added to the
    // raw value it would have given 4.
    EXPECT_EQ(layer->getBottleCount(), 0);
    EXPECT_EQ(layer->hud().bottleLabel->string(), "0");

    tapBoost("UI/prestart/btn_blood_normal.png");
    tapStart();
    EXPECT_EQ(layer->getBottleCount(), 5);
    EXPECT_EQ(layer->hud().bottleLabel->string(), "5");
    EXPECT_EQ(record()->getbloodVolume(), 5);
}

TEST_F(LayerFlow, TheHiddenAirportTimesTheApproachLikeTheShownOne) {
    std::vector<int> approach;
    for (int levelId : {1, 2}) {
        SCOPED_TRACE(levelId);
        CGameLayer* layer = startBattle(levelId);
        switchOffEnemies();
        bossDies();
        // The layer acts on the boss's death in its next frame.
        advanceFrames();
        ASSERT_EQ(layer->getState(), CGameLayer::kStateApproach);
        EXPECT_EQ(layer->getAirport()->isVisible(), levelId == 1);
        approach.push_back(framesIn(CGameLayer::kStateApproach));
        EXPECT_EQ(layer->getState(), CGameLayer::kStateLanding);
    }
    EXPECT_EQ(approach[0], approach[1]);
    // Guards the comparison above: two approaches that ended at once would be equal too.
    EXPECT_GT(approach[0], 60);
}

TEST_F(LayerFlow, TheEndlessLevelReloadsItsWavesAfterEachBoss) {
    CGameLayer* layer = startBattle(16);
    switchOffEnemies();
    // The full count, taken before any wave has been sent. The list shrinks as waves go out, so
    // getting this number back proves a reload.
    const size_t waves = layer->getFlyList().size();
    for (int boss = 0; boss < 2; ++boss) {
        SCOPED_TRACE(boss);
        ASSERT_TRUE(advanceUntil(121, [&] {
            // Runs with each check of the condition, so the plane lives through up to two minutes
            // of waiting.
            keepPlaneAlive();
            return layer->getState() == CGameLayer::kStateBoss;
        }));
        EXPECT_GE(data()->getEndlessBossID(), 2);
        EXPECT_LE(data()->getEndlessBossID(), 7);
        EXPECT_LT(layer->getFlyList().size(), waves);
        bossDies();
        advanceFrames();
        EXPECT_EQ(layer->getState(), CGameLayer::kStateFight);
        // The clock starts over with the reload; 0.02 s leaves room for the one frame of 1/60 s
        // that has passed since.
        EXPECT_LT(layer->getLevelClock(), 0.02f);
        EXPECT_EQ(layer->getFlyList().size(), waves);
        // The reload has used up the request for new data. If the flag stayed set, the waves would
        // be due for another reload.
        EXPECT_FALSE(data()->isRefreshEndlessData());
    }
    EXPECT_EQ(data()->getKillBossNumber(), 2);
}

TEST_F(LayerFlow, TheMapPiecesLeapfrogAndCloudsAreRecycledAboveTheScreen) {
    CGameLayer* layer = startBattle(1);
    switchOffEnemies();
    // Must show the layer's current clouds in every frame, as the handovers below are found by
    // comparing it with the last active index.
    const auto& high = layer->getHighClouds();
    size_t active = 0;
    int handovers = 0;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        advanceFrames();
        const auto& pieces = layer->getMapPieces();
        ASSERT_EQ(pieces.size(), 2u);
        // The first piece in the list stays the lower one even after a leapfrog, so the distance
        // keeps both its sign and its size.
        ASSERT_NEAR(pieces[1]->position().y - pieces[0]->position().y, 1024, 0.05f);
        // Together the two pieces always cover the window.
        ASSERT_LE(pieces[0]->position().y - 512, 0);
        // A piece reaches 512 points either side of its centre. With the lower one at -100 and the
        // upper one at 924, they cover -612 to 1436, more than the window's 0 to 800.
        ASSERT_GE(pieces[1]->position().y + 512, 800);
        int activeCount = 0;
        for (size_t i = 0; i < high.size(); ++i) {
            activeCount += high[i].active;
            // A different active cloud means a handover. `active` still names the old cloud here,
            // so its waiting place of 960 is checked before the index moves on. The turn passes in
            // list order and wraps from the last cloud to the first.
            if (high[i].active && i != active) {
                // The cloud that passed waits above the top for its next turn.
                EXPECT_FLOAT_EQ(high[active].sprite->position().y, 800 + 160);
                EXPECT_EQ(i, (active + 1) % high.size());
                active = i;
                ++handovers;
            }
        }
        ASSERT_EQ(activeCount, 1);
        for (const CLOUD_DATA& cloud : layer->getLowClouds()) {
            ASSERT_TRUE(cloud.active);
            // The 2 points of slack allow for a cloud that has moved a little past the lower limit
            // before it is put back on top.
            ASSERT_GE(cloud.sprite->position().y, -80 - 2);
            ASSERT_LT(cloud.sprite->position().y, 2 * 800 + 160);
        }
    }
    // Without this, a run in which no cloud ever changed over would skip the handover checks and
    // still pass.
    EXPECT_GE(handovers, 3);
}

TEST_F(LayerFlow, TheRewardCountUpRunsOnlyWhileTheDirectorRuns) {
    CGameLayer* layer = startBattle(1);
    switchOffEnemies();
    data()->addScore(1234);
    layer->scoreCurLevel();
    ASSERT_EQ(layer->getState(), CGameLayer::kStateResults);
    // Far longer than the count takes, so a count that ignored the pause would be finished by now.
    advanceSeconds(3);
    EXPECT_EQ(layer->getState(), CGameLayer::kStateResults);  // paused under the result

    director().resume();  // as a button of the result pop-up would
    const int frames = framesIn(CGameLayer::kStateResults);
    // About 1.1 s, with one frame of room for rounding.
    EXPECT_GE(frames, 66);
    EXPECT_LE(frames, 67);
    EXPECT_EQ(layer->getState(), CGameLayer::kStateCounted);
    // The level's score is recorded once the count is done.
    EXPECT_EQ(data()->getScoreByLevel(1), 1234);
    EXPECT_EQ(layer->getSavedState(), CGameLayer::kStateCounted);
}

TEST_F(LayerFlow, BoostsBoughtBeforeTheStartAreApplied) {
    // Exactly the price of the three boosts: 3000 + 3000 + 4000.
    ASSERT_EQ(record()->updatedollarValue(10000), 0);
    // Boosts are sold before the start, so the battle is opened without starting it and tapStart()
    // comes after the purchases.
    CGameLayer* layer = openBattle(3);
    tapBoost("UI/prestart/btn_blood_normal.png");
    tapBoost("UI/prestart/btn_wingman_normal.png");
    tapBoost("UI/prestart/btn_invincible_normal.png");
    tapStart();
    EXPECT_EQ(layer->getBottleCount(), 2 + 5);
    EXPECT_EQ(layer->hud().bottleLabel->string(), "7");
    EXPECT_EQ(record()->getbloodVolume(), 7);
    EXPECT_TRUE(player()->isExistItem(ITEM_WING_MAN));
    EXPECT_TRUE(player()->isExistItem(ITEM_IRON_CURTAIN));
    EXPECT_EQ(record()->getdollarValue(), 10000 - 3000 - 3000 - 4000);
}

TEST_F(LayerFlow, ARestartPublishesTheNewBattleBeforeTheOldOneGoes) {
    startBattle(1);
    switchOffEnemies();
    for (int plane = 0; plane < 3; ++plane) {
        losePlane();
        advanceSeconds(1.1f);
    }
    ASSERT_TRUE(tapOnPopUp<RebornLayer>(RebornLayer::kCloseTag));
    // Holds the old battle past the scene change, so the test decides when it is destroyed and can
    // check that its destruction leaves the published pointer alone.
    engine::RefPtr<CGameLayer> old(layer());
    ASSERT_TRUE(tapOnPopUp<GameStatisticsLayer>(GameStatisticsLayer::kRestartTag));
    EXPECT_NE(g_GameLayer, old.get());  // published when it was built
    advanceFrames();                    // the old scene leaves
    CGameLayer* fresh = layer();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.get());
    EXPECT_EQ(g_GameLayer, fresh);
    // The old battle has to stop listening when its scene leaves, not when it is destroyed: it is
    // still alive here.
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(old.get()));
    old.reset();  // the old battle is destroyed now
    EXPECT_EQ(g_GameLayer, fresh);

    // Touches reach the new battle only.
    tapStart();
    advanceSeconds(1.1f);
    touchDown({100, 300});
    advanceSeconds(2);
    EXPECT_NEAR(player()->position().x, 100, 0.5f);
}

TEST_F(LayerFlow, TheHudFollowsTheBattle) {
    CGameLayer* layer = startBattle(1);
    switchOffEnemies();
    data()->addScore(4567);
    data()->addRocket(3);
    advanceSeconds(3);          // past the plane's protection
    player()->underAttack(35);  // 30 of 60 lost against armour 5
    // The labels and the bar are compared after one more frame, in which they pick up the new
    // values.
    advanceFrames();
    const CGameLayer::Hud& hud = layer->hud();
    // The score is padded with zeros to seven digits, while the rocket count is shown as it is.
    EXPECT_EQ(hud.scoreLabel->string(), "0004567");
    EXPECT_EQ(hud.rocketLabel->string(), "3");
    EXPECT_NEAR(hud.hpBar->percentage(), 50, 0.01f);
    // The hit cost hit points but no plane, so both spare lives remain.
    EXPECT_EQ(hud.livesLabel->string(), "2");
}
