/*
 * Keeps the counters of one battle: units that appeared and were destroyed, the bomb gauge, the
 * rockets and the clear flag. resetLevelScore sets them back, the add methods raise them, and
 * destroyedCount and getDesPercentage sum them up for the reward arithmetic. Air units are counted
 * by kind and ground units in pairs of kinds. A kind beyond the arrays is ignored when counting
 * and reads as 0.
 */
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "state/global_data.h"

namespace {

constexpr float kGaugeFull = 100.0f;
constexpr float kGaugeStep = 0.3f;
constexpr double kAcceleratedGaugeStep = 0.65;
constexpr int kMaxRockets = 99;
constexpr int kDropGapSeconds = 5;  // a drop needs more than this many whole seconds

// Kinds are compared unsigned, so a negative kind falls outside like any other.
bool inRange(int index, std::size_t size) {
    return static_cast<unsigned>(index) < size;
}

template <std::size_t N>
int sum(const std::array<int, N>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

}  // namespace

void CGlobalData::resetLevelScore() {
    airAppeared_.fill(0);
    airDestroyed_.fill(0);
    groundAppeared_.fill(0);
    groundDestroyed_.fill(0);
    bombGauge_ = 0.0f;
    rockets_ = 0;
    levelCleared_ = false;
    holdItem_ = ITEM_EMPTY;
    runScore_ = 0;
    killCount_ = 0;
    bossKillCount_ = 0;
    boostBombAccelerate_ = false;
    boostWingman_ = false;
    boostBlood_ = false;
    boostInvincible_ = false;
}

void CGlobalData::addAirScore(ENEMY_KINDS kind) {
    if (inRange(kind, airAppeared_.size())) {
        ++airAppeared_[kind];
    }
}

// A counted air kill also raises killCount_; the ground counterpart leaves that total alone.
void CGlobalData::addDesAirScore(ENEMY_KINDS kind) {
    if (inRange(kind, airDestroyed_.size())) {
        ++airDestroyed_[kind];
        ++killCount_;
    }
}

void CGlobalData::addArmyScore(ARMY_KINDS kind) {
    // Two neighbouring kinds share a slot: 0 and 1 go to slot 0, 6 and 7 to slot 3. The getters
    // must divide the same way.
    const int pair = kind / 2;
    if (inRange(pair, groundAppeared_.size())) {
        ++groundAppeared_[pair];
    }
}

void CGlobalData::addDesArmyScore(ARMY_KINDS kind) {
    const int pair = kind / 2;
    if (inRange(pair, groundDestroyed_.size())) {
        ++groundDestroyed_[pair];
    }
}

int CGlobalData::getAirScoreByIndex(ENEMY_KINDS kind) const {
    return inRange(kind, airAppeared_.size()) ? airAppeared_[kind] : 0;
}

int CGlobalData::getDesAirScoreByIndex(ENEMY_KINDS kind) const {
    return inRange(kind, airDestroyed_.size()) ? airDestroyed_[kind] : 0;
}

int CGlobalData::getArmyScoreByIndex(ARMY_KINDS kind) const {
    const int pair = kind / 2;
    return inRange(pair, groundAppeared_.size()) ? groundAppeared_[pair] : 0;
}

int CGlobalData::getDesArmyScoreByIndex(ARMY_KINDS kind) const {
    const int pair = kind / 2;
    return inRange(pair, groundDestroyed_.size()) ? groundDestroyed_[pair] : 0;
}

int CGlobalData::destroyedCount() const {
    return sum(groundDestroyed_) + sum(airDestroyed_);
}

int CGlobalData::getDesPercentage() const {
    const int appeared = sum(groundAppeared_) + sum(airAppeared_);
    const int destroyed = destroyedCount();
    if (appeared == 0) {
        return 0;
    }
    // The fraction is cut off, so 2 destroyed of 3 gives 66. The clamp holds the rate at 100
    // should more units be counted as destroyed than as appeared.
    const int rate =
        static_cast<int>(static_cast<float>(destroyed) * 100.0f / static_cast<float>(appeared));
    return std::clamp(rate, 0, 100);
}

// An empty gauge fills in about 334 plain calls or 154 accelerated ones; the last step overshoots
// and is cut back to exactly 100.
void CGlobalData::addBombPercentage() {
    if (isUseBombAccelerate()) {
        bombGauge_ = static_cast<float>(bombGauge_ + kAcceleratedGaugeStep);
    } else {
        bombGauge_ = bombGauge_ + kGaugeStep;
    }
    if (bombGauge_ > kGaugeFull) {
        bombGauge_ = kGaugeFull;
    }
}

void CGlobalData::addRocket(int n) {
    rockets_ = std::min(rockets_ + n, kMaxRockets);
}

void CGlobalData::reduceRocket(int n) {
    rockets_ = std::max(rockets_ - n, 0);
}

// Any call marks the level as cleared, whatever the argument, and resetLevelScore takes the mark
// away. Without it countCurLevelReward grants nothing.
void CGlobalData::setLevelClear(bool /*cleared*/) {
    levelCleared_ = true;
}

void CGlobalData::addLife(int /*n*/) {}

bool CGlobalData::isDropItem() const {
    // The difference is cut to whole seconds before the test, so a gap of 5 is refused and 6
    // passes. Its sign does not matter.
    const int gap = static_cast<int>(lastDropTime_ - gameClock_);
    return std::abs(gap) > kDropGapSeconds;
}
