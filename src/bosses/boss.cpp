/*
 * Runs a boss fight as a timetable: a wait, a timed wave of planes and a closing pause, after
 * which died() ends it. bossUpdate steers by frame.status, and commandosUpdate does the spawning.
 * waveTime times all three phases in turn, so it is reset when the wave starts and at each plane.
 * The planes go to the boss's parent, so the boss must have one while the wave runs.
 */
#include "bosses/boss.h"

#include "battle/combat_tags.h"
#include "battle/enemy_sprite.h"
#include "state/global_data.h"
#include "state/random_unit.h"

namespace {

constexpr float kWaitSeconds = 3.0f;
constexpr float kClosingSeconds = 5.0f;
constexpr int kWavePlanes = 23;
constexpr float kPlaneSeconds = 1.0f;
constexpr float kLaneY = 730.0f;

// r > 0.75 the first plane kind, then down by quarters.
ENEMY_KINDS waveKind(double r) {
    if (r > 0.75) {
        return ENEMY_PLANE_1;
    }
    if (r > 0.5) {
        return ENEMY_PLANE_2;
    }
    if (r > 0.25) {
        return ENEMY_PLANE_3;
    }
    return ENEMY_PLANE_4;
}

}  // namespace

CBoss* CBoss::createBoss(BOSS_KINDS kind) {
    auto* boss = new CBoss();
    boss->createSprite(kind);
    boss->setTag(combat_tag::kBoss);
    boss->bossKind = kind;
    return engine::autoReleased(boss);
}

void CBoss::createSprite(BOSS_KINDS) {
    frame.start(this);
}

void CBoss::onEnter() {
    initCommandos();
    BaseBoss::onEnter();
}

void CBoss::onExit() {
    removeAllChildren(true);
    BaseBoss::onExit();
}

void CBoss::initCommandos() {
    // Entering again refills the wave but leaves waveTime and the status as they were.
    planesLeft = kWavePlanes;
    planeInterval = kPlaneSeconds;
}

void CBoss::bossUpdate(float dt) {
    if (frame.status == kStatusWaiting) {
        waveTime += dt;
        if (waveTime > kWaitSeconds) {
            frame.status = kStatusWaveRunning;
            waveTime = 0.0f;
        }
    } else if (frame.status == kStatusWaveRunning) {
        commandosUpdate(dt);
    }
}

void CBoss::commandosUpdate(float dt) {
    waveTime += dt;
    if (planesLeft <= 0) {
        if (waveTime > kClosingSeconds) {
            // Set before died(): bossUpdate does nothing in this status, so later updates cannot
            // end the fight again.
            frame.status = kStatusFinished;
            frame.stage = boss_frame::kStageDying;
            died();
        }
        return;
    }
    if (waveTime <= planeInterval) {
        return;
    }
    planesLeft -= 1;
    // The overshoot is dropped, and even a long dt sends only one plane.
    waveTime = 0.0f;
    const ENEMY_KINDS kind = waveKind(randomUnit());
    FLY_DATA spawn;
    spawn.attitude = FLY_ROUTE_FIRST;
    // planesLeft is already counted down, so the first plane has 22 and x = 22 % 3 * 140 + 100 =
    // 240; then come 100 and 380, and the three repeat.
    spawn.startPos = {static_cast<float>((planesLeft % 3) * 140 + 100), kLaneY};
    spawn.time = 0.0f;
    spawn.kind = kind;
    parent()->addChild(CEnemySprite::createEnemy(kind, spawn, WEAPON_FAN),
                       z_order::kAirEnemyZOrder);
    CGlobalData::getSingleton()->addAirScore(kind);
}

// Never hit: its isCheck is false, so bullets and the super bomb pass it.
void CBoss::underAttack(int) {}

bool CBoss::isCheck() {
    return false;
}

engine::Rect CBoss::getCurBoundbox() {
    return {};
}

void CBoss::runEffect() {}

void CBoss::removeSelf() {
    frame.status = kStatusFinished;
    CGlobalData::getSingleton()->setLevelClear(true);
}
