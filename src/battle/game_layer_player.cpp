// The player's side of the level flow: the plane's bookkeeping, lost planes and lives, the
// revive and result pop-ups, the boosts bought before the battle and the HP-bottle count.

#include "battle/battle_layout.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/number_text.h"
#include "battle/player_sprite.h"
#include "engine/platform/log.h"
#include "engine/scene/director.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/ui/menu_item.h"
#include "frontend/game_statistics_layer.h"
#include "frontend/reborn_layer.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"

using namespace battle_layout;

namespace {

constexpr int kBoughtBottles = 5;

UserInfoBean* record() {
    return CGlobalData::shareUserInfo();
}

}  // namespace

void CGameLayer::playerUpdate() {
    if (player) {
        hudNodes.hpBar->setPercentage(player->getHPPercentage() * 100);
    }
    CGlobalData* data = CGlobalData::getSingleton();
    // Once the boss has died the level is won: a plane lost as it died ends no battle, and no
    // new plane is flown in for the landing, so no life is spent on one.
    const bool planeGone =
        !data->isLevelClear() && player && player->getCurState() == CPlayerSprite::kStateGone;
    // A life cell that fails its check reads -1: that is no life left, too.
    if (planeGone && record()->getlifeValue() <= 0) {
        hudNodes.pauseButton->setEnabled(false);
        hudNodes.bombButton->setEnabled(false);
        scoreCurLevel();
    } else if (planeGone) {
        replacePlane();
    }
    hudNodes.livesLabel->setString(numberText("%d", record()->getlifeValue()));

    if (data->isLevelClear()) {
        setLevelEnd();
    }
    if (data->isRefreshEndlessData()) {
        reloadEndlessWaves();
    }
}

void CGameLayer::replacePlane() {
    record()->updatelifeValue(record()->getlifeValue() - 1);
    CGlobalData* data = CGlobalData::getSingleton();
    data->resetPlayerData();
    removeChild(player.get(), true);
    player = CPlayerSprite::createPlayer(static_cast<PLAYER_KINDS>(data->getSelectKind()));
    addChild(player.get(), kPlayerZOrder);
}

// In a cleared level playerUpdate neither replaces a lost plane nor runs after the level end: a
// plane lost as the boss died goes once its explosion is over, and no new one comes.
void CGameLayer::removeLostPlane() {
    if (CGlobalData::getSingleton()->isLevelClear() && player &&
        player->getCurState() == CPlayerSprite::kStateGone) {
        removeChild(player.get(), true);
        player = nullptr;
    }
}

// The endless level's boss died: the waves start again from the top, and the next boss comes
// a boss time later.
void CGameLayer::reloadEndlessWaves() {
    CGlobalData* data = CGlobalData::getSingleton();
    flyList = data->getLevelPlaneData(levelData.levelId);
    landList = data->getLevelLandData(levelData.levelId);
    data->resetRefreshData(false);
    levelClock = 0;
    state = kStateFight;
}

void CGameLayer::scoreCurLevel() {
    engine::Director::shared().pause();
    // A cleared level is won, even when the plane was lost as the boss died.
    const bool won = CGlobalData::getSingleton()->isLevelClear();
    if (!won && player && player->isDead()) {
        if (!childByTag(combat_tag::kRebornLayer)) {
            engine::Node* reborn = RebornLayer::create();
            addChild(reborn, kRebornZOrder, combat_tag::kRebornLayer);
        }
    } else {
        showResult(true);
    }
    hudNodes.bombButton->setVisible(false);
    hudNodes.bottleButton->setVisible(false);
    state = kStateResults;
    waitClock = 0;
}

void CGameLayer::reBornHandle(bool revive) {
    if (!revive) {
        showResult(false);
        return;
    }
    hudNodes.pauseButton->setEnabled(true);
    hudNodes.bombButton->setEnabled(true);
    hudNodes.pauseButton->setVisible(true);
    hudNodes.bombButton->setVisible(true);
    hudNodes.bottleButton->setVisible(true);
    // The next frame spends this life on a new plane. A life cell that fails its check reads
    // -1: the paid life is added to none, or it would be spent on nothing.
    const int lives = record()->getlifeValue();
    record()->updatelifeValue((lives < 0 ? 0 : lives) + 1);
    engine::Director::shared().resume();
    state = savedState;
}

// The result pop-up, unless one is already shown; the bottles left are stored first.
void CGameLayer::showResult(bool win) {
    if (childByTag(combat_tag::kResultLayer)) {
        return;
    }
    storeBottleCount();
    engine::Node* result = GameStatisticsLayer::create(win);
    addChild(result, kResultZOrder, combat_tag::kResultLayer);
}

void CGameLayer::onPrestartClose() {
    CGlobalData* data = CGlobalData::getSingleton();
    if (data->isUseBlood()) {
        bottleCount = storedBottles() + kBoughtBottles;
        record()->updatebloodVolume(bottleCount);
        showBottleCount();
    }
    if (player && data->isUseWingman()) {
        player->addItem(ITEM_WING_MAN);
    }
    if (player && data->isUseInvincible()) {
        player->addItem(ITEM_IRON_CURTAIN);
    }
}

int CGameLayer::storedBottles() {
    const int stored = record()->getbloodVolume();
    if (stored < 0) {
        // A cell that fails its check reads -1: counted as is, it would show "-1" and turn the
        // five bottles of the blood boost into four.
        ENGINE_LOGW("battle", "the stored HP bottles cannot be read; the battle starts with none");
        return 0;
    }
    return stored;
}

void CGameLayer::showBottleCount() {
    hudNodes.bottleLabel->setString(numberText("%d", bottleCount));
}

void CGameLayer::storeBottleCount() {
    record()->updatebloodVolume(bottleCount);
}
