/*
 * Handles the taps on both pages and moves points between the free pool and the attributes. Edits
 * touch editConfig alone; saveSetCallback copies them to config, and opening the set-up page
 * copies config back. The eight attribute callbacks only name an entry for addPoint or
 * removePoint, which raise one number and lower another by one, so the total never changes during
 * editing.
 */
#include <cstdio>
#include <numeric>

#include "battle/game_scene.h"
#include "engine/scene/director.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/ui/menu.h"
#include "frontend/main_ui_scene.h"
#include "legacy/mission_layer.h"
#include "sound/music.h"

namespace {

std::string twoDigits(int value) {
    char text[16];
    // Pads to at least two digits without cutting longer numbers: 7 becomes 07 and 120 stays 120.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

// The battle flies with the game state's values, whatever was allotted here.
void CMissionLayer::startGameCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    engine::Director::shared().replaceScene(CGameScene::scene());
}

void CMissionLayer::adjustFighterCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    showPage(true);
    // This copy is what discards edits left behind by the back button, which does not reset them
    // itself. It must precede the two calls below, as both read editConfig.
    editConfig = config;
    showEditedBars();
    setConfigurePoint();
}

void CMissionLayer::toMissionCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    showPage(false);
}

void CMissionLayer::saveSetCallback(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    showPage(false);
    config = editConfig;
}

void CMissionLayer::showPage(bool setUp) {
    configNode->setVisible(setUp);
    missionMenu->setVisible(!setUp);
}

void CMissionLayer::addPoint(Entry attribute) {
    // With 3 free points and speed at 19, one tap leaves 2 and 20; the next tap returns here and
    // changes nothing.
    if (editConfig[kFreePoints] <= 0 || editConfig[attribute] >= kMaxAttribute) {
        return;
    }
    ++editConfig[attribute];
    --editConfig[kFreePoints];
    rowOf(attribute).bar->setPercentage(5.0f * editConfig[attribute]);
    setConfigurePoint();
}

void CMissionLayer::removePoint(Entry attribute) {
    if (editConfig[attribute] <= 0) {
        return;
    }
    --editConfig[attribute];
    ++editConfig[kFreePoints];
    rowOf(attribute).bar->setPercentage(5.0f * editConfig[attribute]);
    setConfigurePoint();
}

void CMissionLayer::showEditedBars() {
    for (Entry attribute : {kSpeed, kArmor, kAttack, kBonus}) {
        rowOf(attribute).bar->setPercentage(5.0f * editConfig[attribute]);
    }
}

void CMissionLayer::setConfigurePoint() {
    // Free points are an element of the array, so the sum includes them: {5, 1, 2, 3, 4} shows 15
    // as the total and 05 as free.
    totalLabel->setString(twoDigits(std::accumulate(editConfig.begin(), editConfig.end(), 0)));
    freeLabel->setString(twoDigits(editConfig[kFreePoints]));
}

void CMissionLayer::addSpeedCallback(engine::Node*) {
    addPoint(kSpeed);
}
void CMissionLayer::reduceSpeedCallback(engine::Node*) {
    removePoint(kSpeed);
}
void CMissionLayer::addArmorCallback(engine::Node*) {
    addPoint(kArmor);
}
void CMissionLayer::reduceArmorCallback(engine::Node*) {
    removePoint(kArmor);
}
void CMissionLayer::addAttackCallback(engine::Node*) {
    addPoint(kAttack);
}
void CMissionLayer::reduceAttackCallback(engine::Node*) {
    removePoint(kAttack);
}
void CMissionLayer::addBonusCallback(engine::Node*) {
    addPoint(kBonus);
}
void CMissionLayer::reduceBonusCallback(engine::Node*) {
    removePoint(kBonus);
}

void CMissionLayer::onBackKey() {
    // Leaves the whole screen from the set-up page too, instead of going back to the mission page.
    Music::playClickEffect();
    engine::Director::shared().replaceScene(CMainUIScene::scene());
}
