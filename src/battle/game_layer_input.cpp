// The player's input in a battle: touch steering and the double tap, tilt steering, the back
// key, the pause pop-up and the super-bomb button.

#include "battle/battle_layout.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "battle/super_bomb.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu_item.h"
#include "frontend/main_ui_scene.h"
#include "sound/music.h"
#include "state/global_data.h"

using namespace battle_layout;

namespace {

constexpr float kDoubleTapSeconds = 0.5f;
constexpr float kTopBand = 70;           // touches this close to the top do not steer
const engine::Point kTargetLead{0, 75};  // the plane flies ahead of the finger
constexpr float kBombReady = 99;
constexpr int kBombsPerVolley = 10;
constexpr float kBombGapSeconds = 0.1f;

}  // namespace

bool CGameLayer::onTouchBegan(const engine::Touch& touch) {
    // The level clock stands still outside the fight, so there every later tap is a double tap.
    if (CGlobalData::getSingleton()->isDoubleControl() &&
        levelClock - lastTapClock < kDoubleTapSeconds && player) {
        player->usingHoldItem();
    }
    lastTapClock = levelClock;
    onTouchMoved(touch);
    return true;
}

void CGameLayer::onTouchMoved(const engine::Touch& touch) {
    if (player && touch.location.y < winSize.height - kTopBand) {
        player->setTargetPoint(touch.location + kTargetLead);
    }
}

void CGameLayer::onTouchEnded(const engine::Touch&) {}

void CGameLayer::onTilt(const engine::Acceleration& acceleration) {
    if (CGlobalData::getSingleton()->isGravityControl() && player) {
        player->setGravityOffset(
            {static_cast<float>(acceleration.x), static_cast<float>(acceleration.y)});
    }
    engine::Layer::onTilt(acceleration);
}

void CGameLayer::onBackKey() {
    if (childByTag(combat_tag::kRebornLayer) || childByTag(combat_tag::kResultLayer) ||
        !gameStarted) {
        return;
    }
    if (isBuyHpOpen()) {
        hpAdd(nullptr);  // as its close button
        return;
    }
    if (hudNodes.pauseBg->isVisible()) {
        continueCallback(nullptr);
    } else {
        pauseCallback(nullptr);
    }
}

void CGameLayer::setBattleButtons(bool enabled) {
    hudNodes.pauseButton->setEnabled(enabled);
    hudNodes.bombButton->setEnabled(enabled);
    hudNodes.bottleButton->setEnabled(enabled);
}

void CGameLayer::pauseCallback(engine::Node*) {
    if (!gameStarted) {
        return;
    }
    Music::playClickEffect();
    Music::pauseBackgroundMusic();
    storeBottleCount();
    engine::Director::shared().pause();
    setBattleButtons(false);
    hudNodes.pauseBg->setVisible(true);
    hudNodes.backMainItem->setVisible(true);
    hudNodes.continueItem->setVisible(true);
}

// Reachable only from the open pause pop-up.
void CGameLayer::continueCallback(engine::Node*) {
    Music::playClickEffect();
    Music::resumeBackgroundMusic();
    engine::Director::shared().resume();
    setBattleButtons(true);
    hudNodes.backMainItem->setVisible(false);
    hudNodes.continueItem->setVisible(false);
    hudNodes.pauseBg->setVisible(false);
}

void CGameLayer::backMainCallback(engine::Node*) {
    Music::stopAllEffects();
    Music::playClickEffect();
    if (state == kStateResults) {
        CGlobalData::getSingleton()->setRewardByLevel(levelData.levelId);
    }
    engine::Director& director = engine::Director::shared();
    director.replaceScene(CMainUIScene::scene());
    director.resume();
}

void CGameLayer::fireBombCallback(engine::Node*) {
    engine::ProgressTimer* gauge = hudNodes.bombGauge;
    if (!(gauge->percentage() > kBombReady)) {
        return;
    }
    // Ten bombs, one every 0.1 s; as actions of the layer they wait while the battle is paused.
    std::vector<engine::TimedAction*> volley;
    for (int i = 0; i < kBombsPerVolley; ++i) {
        if (i > 0) {
            volley.push_back(engine::Delay::create(kBombGapSeconds));
        }
        volley.push_back(engine::CallBack::method(this, &CGameLayer::fireSuperBomb));
    }
    runAction(engine::Sequence::create(volley));
    CGlobalData::getSingleton()->resetBombPercentage();
    gauge->sprite()->initWithFile(kBombPicture);
    gauge->setTag(kGaugeResetTag);
}

void CGameLayer::fireSuperBomb() {
    addChild(CSuperBomb::createSuperBomb(), kSuperBombZOrder);
}
