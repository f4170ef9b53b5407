/*
 * Turns a finished battle into rewards and stores the result. countCurLevelReward works out the
 * pending score and points from the battle counters, convertRewardScore moves them in steps into
 * runScore_ and playerPoints_, and setRewardByLevel saves those two. Saving has to come last,
 * because it writes the totals as they stand and ignores what is still pending.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>

#include "engine/storage/settings_store.h"
#include "state/global_data.h"
#include "state/settings_keys.h"

namespace {

constexpr int kCountUpScoreStep = 100;
constexpr int kRateForFirstPoint = 70;  // each full 10 % above this earns a level point

}  // namespace

int CGlobalData::getScoreByLevel(int levelId) const {
    if (levelId < 1 || levelId > kLevelCount) {
        return 0;
    }
    return bestScores_[levelId - 1];
}

void CGlobalData::computeTotalScore() {
    // Each best score may be anything an int holds (the settings file is outside input), so
    // the sum is taken wide and clamped.
    const std::int64_t total =
        std::accumulate(bestScores_.begin(), bestScores_.end(), std::int64_t{0});
    totalScore_ = static_cast<int>(std::clamp<std::int64_t>(total, INT_MIN, INT_MAX));
}

void CGlobalData::setRewardByLevel(int levelId) {
    engine::SettingsStore& store = settings();
    // The endless level has a best score but no level points, hence the two different upper limits
    // here. A score that only equals the best is not written again.
    if (levelId >= 1 && levelId <= kLevelCount && runScore_ > bestScores_[levelId - 1]) {
        bestScores_[levelId - 1] = runScore_;
        store.setInt(settings_keys::levelScore(levelId), runScore_);
    }
    if (levelId >= 1 && levelId <= kMissionCount) {
        store.setInt(settings_keys::levelPoint(levelId), levelPoints_[levelId - 1]);
    }
    computeTotalScore();
    store.setInt(settings_keys::kPlayerPoint, playerPoints_);
    flushSettings("saving the level's result");
}

// Makes one step of the count-up. A pending score of 250 goes over as 100, 100 and 50, with at
// most one point per call. The call that moves the last of it still returns false; the next one
// returns true.
bool CGlobalData::convertRewardScore() {
    if (pendingRewardScore_ == 0 && pendingRewardPoints_ == 0) {
        return true;
    }
    if (pendingRewardScore_ > kCountUpScoreStep) {
        pendingRewardScore_ -= kCountUpScoreStep;
        runScore_ += kCountUpScoreStep;
    } else {
        runScore_ += pendingRewardScore_;
        pendingRewardScore_ = 0;
    }
    if (pendingRewardPoints_ > 0) {
        if (playerPoints_ < INT_MAX) {  // an edited settings file may already hold the most
            ++playerPoints_;
        }
        --pendingRewardPoints_;
    }
    return false;
}

void CGlobalData::convertAllRewardScore() {
    while (!convertRewardScore()) {
    }
}

void CGlobalData::countCurLevelReward(int levelId) {
    if (!levelCleared_) {
        return;
    }
    if (levelId >= 1 && levelId <= kMissionCount) {
        int& points = levelPoints_[levelId - 1];
        if (points < kMaxLevelPoints) {
            // Points earned in earlier runs are taken off. A rate of 95 with none earned gives 25
            // / 10 = 2; a later rate of 100 gives (100 - 70 - 20) / 10 = 1. As the rate stops at
            // 100, the level's total cannot pass 3.
            pendingRewardPoints_ =
                std::max((getDesPercentage() - kRateForFirstPoint - 10 * points) / 10, 0);
            points += pendingRewardPoints_;
        }
    }
    pendingRewardScore_ = 10 * destroyedCount();
}

void CGlobalData::resetEndlessData() {
    ++endlessCount_;
    reloadSchedules_ = true;
    ++bossKillCount_;
}

bool CGlobalData::isUseInvincible() const {
    return boostInvincible_ && currentLevel_.levelId != content_tables::kEndlessLevelId;
}
