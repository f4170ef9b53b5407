// The battle's frame update: the state machine from the fight to the counted reward, the
// scrolling of the map and the clouds, and the HUD.

#include "battle/battle_layout.h"
#include "battle/game_layer.h"
#include "battle/number_text.h"
#include "battle/player_sprite.h"
#include "bosses/base_boss.h"
#include "bosses/boss_table.h"
#include "engine/platform/log.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "state/content_tables.h"
#include "state/global_data.h"
#include "state/random_unit.h"

using namespace battle_layout;

namespace {

// Runs one frame: the step of the current state, then the removal of a plane lost in a cleared
// level, then the HUD. When levelClock passes the boss time the fight gives way to the boss; once
// the level is clear, playerUpdate calls setLevelEnd, which builds the airport that the approach
// and landing steps use without a null check. The wait ends in scoreCurLevel, which sets the
// results state and restarts waitClock for the count. In the endless level, playerUpdate can also
// lead back from the boss to the fight.
constexpr int kFirstEndlessBoss = 2;
constexpr int kEndlessBossChoices = 6;   // bosses 2 to 7
constexpr float kAirportClearance = 75;  // the approach ends this far below the top edge
constexpr float kAirportOffsetX = 15;
constexpr float kWaitSeconds = 2;
constexpr float kCountStartSeconds = 1.1f;
constexpr float kCountStepRestart = 1.0f;  // each later step comes 0.1 s after the last
constexpr float kGaugeFull = 100;

}  // namespace

void CGameLayer::gameUpdate(float dt) {
    CGlobalData::getSingleton()->upDateGameTime(dt);
    switch (state) {
        case kStateFight:
            fightUpdate(dt);
            break;
        case kStateBoss:
            // levelClock stands still in this state, so no wave entry and no second boss comes
            // due.
            moveMap(dt);
            moveCloud(dt);
            playerUpdate();
            // No enemy drops an item during the boss fight.
            CGlobalData::getSingleton()->recordDropTime();
            break;
        case kStateApproach:
            approachUpdate(dt);
            break;
        case kStateLanding:
            landingUpdate(dt);
            break;
        case kStateWait:
            waitUpdate(dt);
            break;
        case kStateResults:
            resultsUpdate(dt);
            break;
        default:
            break;
    }
    removeLostPlane();
    hudUpdate();
}

void CGameLayer::fightUpdate(float dt) {
    moveMap(dt);
    moveCloud(dt);
    levelClock += dt;
    bossCheck();
    spawnWaves();
    playerUpdate();
}

void CGameLayer::bossCheck() {
    if (!(levelClock > levelData.bossTime)) {
        return;
    }
    int number = levelData.levelId;
    if (levelData.levelId == content_tables::kEndlessLevelId) {
        // A draw of 0.5 gives 0.5 * 6 = 3, plus 2: boss 5. The number is stored because levelId
        // does not tell which boss was drawn.
        number = static_cast<int>(randomUnit() * kEndlessBossChoices) + kFirstEndlessBoss;
        CGlobalData::getSingleton()->setEndlessBossID(number);
    }
    // The battle keeps no pointer to the boss: it removes itself when it is done.
    if (BaseBoss* boss = createBossByNumber(number)) {
        addChild(boss, kBossZOrder);
    } else if (!missingBossReported) {
        ENGINE_LOGE("battle", "boss %d could not be built; the boss fight goes on without it",
                    number);
        missingBossReported = true;
    }
    // Set even when no boss was built: levelClock is still past bossTime, so the check would
    // otherwise try again on the next frame.
    state = kStateBoss;
}

void CGameLayer::approachUpdate(float dt) {
    const float airportHeight = airport->contentSize().height;
    // With a window 800 high and an airport of 200, the centre starts at 900 and the approach ends
    // once it is below 625.
    if (airport->position().y < winSize.height - airportHeight * 0.5f - kAirportClearance) {
        state = kStateLanding;
        return;
    }
    moveMap(dt);
    moveCloud(dt);
    airport->setPosition(airport->position() + mapDir * (levelData.mapSpeed * dt));
}

void CGameLayer::landingUpdate(float dt) {
    moveCloud(dt);
    const float airportHeight = airport->contentSize().height;
    if (player) {
        player->runLand({winSize.width * 0.5f, airport->position().y + airportHeight * 0.25f});
    }
    // This state lasts one frame. The map has stopped, so the airport stays where the landing
    // point was worked out.
    state = kStateWait;
}

void CGameLayer::waitUpdate(float dt) {
    moveCloud(dt);
    waitClock += dt;
    if (waitClock > kWaitSeconds) {
        scoreCurLevel();
    }
}

void CGameLayer::resultsUpdate(float dt) {
    waitClock += dt;
    if (waitClock > kCountStartSeconds) {
        // Going back to 1.0 instead of 0 leaves 0.1 s to the next step. Any overshoot is dropped,
        // and one update makes at most one step.
        waitClock = kCountStepRestart;
        CGlobalData* data = CGlobalData::getSingleton();
        if (data->convertRewardScore()) {
            state = kStateCounted;
            data->setRewardByLevel(levelData.levelId);
        }
    }
}

void CGameLayer::hudUpdate() {
    CGlobalData* data = CGlobalData::getSingleton();
    hudNodes.scoreLabel->setString(numberText("%07d", data->getCurScore()));
    hudNodes.rocketLabel->setString(numberText("%d", data->getRocket()));
    engine::ProgressTimer* gauge = hudNodes.bombGauge;
    if (state <= kStateBoss) {
        gauge->setPercentage(data->getBombPercentage());
    }
    // scoreCurLevel changes the state before this runs, so savedState keeps the earlier one, which
    // reBornHandle restores.
    if (state != kStateResults) {
        savedState = state;
    }
    // The tag marks the swapped picture, so a gauge that stays full does not load the file again
    // on each frame.
    if (gauge->percentage() >= kGaugeFull && gauge->tag() != kGaugeFullTag) {
        gauge->sprite()->initWithFile(kBombFullPicture);
        gauge->setTag(kGaugeFullTag);
    }
}

void CGameLayer::setLevelEnd() {
    state = kStateApproach;
    if (player) {
        player->setAutoFly();
        player->setZOrder(kLandingPlayerZOrder);
    }
    airport = engine::Sprite::createWithFrameName("Airport.png");
    const float airportHeight = airport->contentSize().height;
    airport->setPosition(winSize.width * 0.5f + kAirportOffsetX,
                         winSize.height + airportHeight * 0.5f);
    addChild(airport, kMapZOrder);
    // Only some levels show their airport; the others still time the approach with it.
    if (levelData.levelId % 4 != 1) {
        airport->setVisible(false);
    }
}

void CGameLayer::moveMap(float dt) {
    const engine::Point step = mapDir * (levelData.mapSpeed * dt);
    for (engine::Sprite* piece : mapPieces) {
        piece->setPosition(piece->position() + step);
    }
    // The front of the list must be the lowest piece, hence the rotation below. With mapHeight
    // 1000, a piece at -501 goes to 1499 when the other is at 499; taking the place from the other
    // piece leaves no gap.
    if (mapPieces.size() >= 2 && mapPieces.front()->position().y < -mapHeight * 0.5f) {
        // The bottom piece has left the screen: it goes on top of the other.
        engine::Sprite* bottom = mapPieces.front();
        bottom->setPosition(bottom->position().x, mapPieces.back()->position().y + mapHeight);
        mapPieces.erase(mapPieces.begin());
        mapPieces.push_back(bottom);
    }
}
