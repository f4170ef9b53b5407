#pragma once

#include <array>
#include <vector>

#include "state/content_tables.h"
#include "state/records.h"

class PlaneList;
class UserInfoBean;

namespace engine {
class SettingsStore;
}

// The process-wide game state: the content tables, the player's options and progress, the spawn
// schedules of a battle, the battle's counters and rewards, the endless-mode counters and the
// boosts bought before a battle. Main thread only.
class CGlobalData {
public:
    // ----- the singleton and construction (global_data.cpp) -----
    // The one game-state object, created on first use; only resetShared destroys it.
    static CGlobalData* getSingleton();
    // Drops the game state, the shared player record and the plane list: the next calls build
    // them afresh from the settings store and the save file, as at the start of a process. The
    // game never calls it (it plays one game per process); a test process plays one per test,
    // and these objects, reached only through their accessors, have no other way back to a
    // fresh start. Main thread only, with no screen running that holds them.
    static void resetShared();

    // The save store's player record (global_data_bridges.cpp), filled from the save file on the
    // first call, and the plane list, created empty (the main menu fills both on every visit).
    // Only resetShared frees them. Both must be loaded before the first getSingleton, whose
    // construction reads the current plane.
    static UserInfoBean* shareUserInfo();
    static PlaneList* shareAllPlaneInfo();

    // The game reaches the object only through getSingleton; a separate object is for tests.
    CGlobalData();
    CGlobalData(const CGlobalData&) = delete;
    CGlobalData& operator=(const CGlobalData&) = delete;

    // ----- content tables (global_data_tables.cpp) -----
    // A copy of a row, adjusted for the current level (and, for a plane, the
    // upgrade levels and the difficulty). An unknown kind gives the all-zero record.
    PLAYER_DATA getDataByKind(PLAYER_KINDS kind) const;
    ENEMY_DATA getDataByKind(ENEMY_KINDS kind) const;
    ARMY_DATA getDataByKind(ARMY_KINDS kind) const;

    // ----- stored settings (global_data_settings.cpp; saveFighterConfigure in
    // global_data_bridges.cpp) -----
    // loadProData reloads options and progress from the key-value store and the
    // upgrade levels from the current plane's record; initProData writes the first-run values;
    // setOption stores the nine options and flushes.
    void loadProData();
    void initProData();
    void setOption();
    // Stores the free points and writes the four upgrade levels into the record of the plane at
    // list index `index`; an index outside the list saves nothing.
    void saveFighterConfigure(int index);

    // ----- options and upgrade levels in memory (here) -----
    // Options, in memory until setOption stores them. "Open" means muted.
    bool isOpenMusic() const { return musicMuted_; }
    void setMusicONOFF(bool muted) { musicMuted_ = muted; }
    bool isOpenFX() const { return effectsMuted_; }
    void setFXONOFF(bool muted) { effectsMuted_ = muted; }
    float getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume) { musicVolume_ = volume; }
    float getFXVolume() const { return effectsVolume_; }
    void setFXVolume(float volume) { effectsVolume_ = volume; }
    float getDifficultyVolume() const { return difficulty_; }
    void setDifficultyVolume(float difficulty) { difficulty_ = difficulty; }
    bool isTouchControl() const { return touchControl_; }
    void setTouchControl(bool on) { touchControl_ = on; }
    bool isGravityControl() const { return gravityControl_; }
    void setGravityControl(bool on) { gravityControl_ = on; }
    bool isRunControl() const { return runControl_; }
    void setRunControl(bool on) { runControl_ = on; }
    bool isDoubleControl() const { return doubleControl_; }
    void setDoubleControl(bool on) { doubleControl_ = on; }

    // Upgrade levels of the current plane and the free points, in memory.
    int getPlayerPoint() const { return playerPoints_; }
    int getPlayerSpeed() const { return upgrades_.speed; }
    int getPlayerArmor() const { return upgrades_.armor; }
    int getPlayerAttack() const { return upgrades_.attack; }
    int getPlayerBouns() const { return upgrades_.bouns; }
    void setPlayerSpeed(int level) { upgrades_.speed = level; }
    void setPlayerArmor(int level) { upgrades_.armor = level; }
    void setPlayerAttack(int level) { upgrades_.attack = level; }
    void setPlayerBouns(int level) { upgrades_.bouns = level; }

    // ----- plane selection (global_data.cpp) -----
    // An index outside the plane table changes nothing.
    void setSelectedPlayerID(unsigned index);
    int getSelectKind() const { return selectedKind_; }
    unsigned getSelectedPlayerIndex() const { return selectedIndex_; }

    // ----- spawn schedules (global_data_waves.cpp) -----
    // Rebuilt with fresh draws on every call; the caller gets its own copy.
    // The air schedule is the same for every level; level 4 has no ground units.
    std::vector<FLY_DATA> getLevelPlaneData(int level);
    std::vector<LAND_DATA> getLevelLandData(int level);
    // Start point of an entry route; route 0 draws its x. Other values give (0, 0).
    static engine::Point getPosByFlyAttitude(int attitude);

    // ----- battle counters, bomb, rockets, level end, lives, item drops
    // (global_data_counters.cpp) -----
    // Battle counters, reset at the start of each battle.
    void resetLevelScore();
    int getCurScore() const { return runScore_; }
    void addScore(int n) { runScore_ += n; }
    int getKillNumber() const { return killCount_; }
    int getKillBossNumber() const { return bossKillCount_; }
    void addAirScore(ENEMY_KINDS kind);
    void addDesAirScore(ENEMY_KINDS kind);
    void addArmyScore(ARMY_KINDS kind);
    void addDesArmyScore(ARMY_KINDS kind);
    int getAirScoreByIndex(ENEMY_KINDS kind) const;
    int getDesAirScoreByIndex(ENEMY_KINDS kind) const;
    int getArmyScoreByIndex(ARMY_KINDS kind) const;
    int getDesArmyScoreByIndex(ARMY_KINDS kind) const;
    // Destroyed of appeared, 0 to 100; 0 when nothing appeared.
    int getDesPercentage() const;

    // Super-bomb gauge, homing rockets, hold slot, wingmen.
    void addBombPercentage();
    float getBombPercentage() const { return bombGauge_; }
    void resetBombPercentage() { bombGauge_ = 0.0f; }
    int getRocket() const { return rockets_; }
    void addRocket(int n);
    void reduceRocket(int n);
    void resetPlayerData() { rockets_ = 0; }
    void setHoldItem(ITEM_KINDS item) { holdItem_ = item; }
    ITEM_KINDS getHoldItem() const { return holdItem_; }
    void setIsWingman(bool present) { wingmanPresent_ = present; }
    bool isExistWingman() const { return wingmanPresent_; }

    // Level end. Clearing a level cannot be undone within a battle, whatever the argument.
    void setLevelClear(bool cleared);
    bool isLevelClear() const { return levelCleared_; }
    // Lives live in the save store's player record; the pick-up handles them there.
    void addLife(int n);

    // Battle clock and item drops: an item may drop at most every 6 s of battle time.
    void upDateGameTime(float dt) { gameClock_ += dt; }
    void recordDropTime() { lastDropTime_ = gameClock_; }
    bool isDropItem() const;

    // ----- rewards, endless mode and boosts (global_data_rewards.cpp) -----
    // Rewards and best scores. setRewardByLevel stores a beaten best score, the level's points
    // and the player's points, and flushes.
    void setRewardByLevel(int levelId);
    int getScoreByLevel(int levelId) const;
    int getTotalScore() const { return totalScore_; }
    // One step of the reward count-up; true when nothing is pending.
    bool convertRewardScore();
    void convertAllRewardScore();
    void countCurLevelReward(int levelId);

    // Endless mode: the count of bosses beaten since start-up is never reset, so a second
    // endless run continues from where the first one ended.
    void resetEndlessData();
    int getEndlessNum() const { return endlessCount_; }
    void setEndlessBossID(int n) { endlessBossId_ = n; }
    int getEndlessBossID() const { return endlessBossId_; }
    bool isRefreshEndlessData() const { return reloadSchedules_; }
    void resetRefreshData(bool value) { reloadSchedules_ = value; }

    // Boosts bought before a battle.
    bool isUseBombAccelerate() const { return boostBombAccelerate_; }
    void setUseBombAccelerate(bool on) { boostBombAccelerate_ = on; }
    bool isUseWingman() const { return boostWingman_; }
    void setUseWingman(bool on) { boostWingman_ = on; }
    bool isUseBlood() const { return boostBlood_; }
    void setUseBlood(bool on) { boostBlood_ = on; }
    // Never in the endless mode.
    bool isUseInvincible() const;
    void setUseInvincible(bool on) { boostInvincible_ = on; }

    // ----- level choice and unlock progress (global_data_levels.cpp) -----
    // selecteLevel takes the level id (1 to 16), setLevelID the
    // 0-based row index, which is also the id of the level before it.
    void selecteLevel(int levelId);
    void setLevelID(unsigned index);
    LEVEL_DATA getCurLevelData() const { return currentLevel_; }
    int getCurUnlockLevel() const;
    void unlockNextLevel(int n);
    int getUnlockPlane() const { return planeUnlock_; }

private:
    static constexpr int kMissionCount = 15;
    static constexpr int kLevelCount = 16;
    static constexpr int kAirCounterKinds = 8;
    static constexpr int kGroundCounterPairs = 4;
    static constexpr int kMaxLevelPoints = 3;

    static engine::SettingsStore& settings();
    // resetShared's part for the shared record and plane list (global_data_bridges.cpp).
    static void dropSharedRecords();
    static int loadLevelPoints(engine::SettingsStore& store, int levelId);
    void loadUpgradeLevels();
    static void flushSettings(const char* what);
    void computeTotalScore();
    // Enemies destroyed in this battle, air and ground together.
    int destroyedCount() const;

    // Content.
    std::vector<PLAYER_DATA> playerTable_;
    std::vector<LEVEL_DATA> levelTable_;
    std::vector<ENEMY_DATA> enemyTable_;
    std::vector<ARMY_DATA> armyTable_;

    // Selection.
    unsigned selectedIndex_ = 0;
    PLAYER_DATA selectedPlane_;
    int selectedKind_ = 0;
    LEVEL_DATA currentLevel_;

    // Options.
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
    float musicVolume_ = 0.4f;
    float effectsVolume_ = 0.5f;
    float difficulty_ = 0.0f;
    bool touchControl_ = true;
    bool gravityControl_ = false;
    bool runControl_ = true;
    bool doubleControl_ = false;

    // Progress.
    int playerPoints_ = 0;
    content_tables::UpgradeLevels upgrades_;
    std::array<int, kLevelCount> bestScores_{};     // by level id - 1
    std::array<int, kMissionCount> levelPoints_{};  // by level id - 1
    int totalScore_ = 0;
    int levelUnlock_ = 0;
    int planeUnlock_ = 0;
    std::vector<int> planeLevelUnlock_;  // entry 0 is the unlock progress shared by all planes

    // Battle run.
    int killCount_ = 0;
    int bossKillCount_ = 0;
    int runScore_ = 0;
    int rockets_ = 0;
    ITEM_KINDS holdItem_ = ITEM_EMPTY;
    float bombGauge_ = 0.0f;
    bool levelCleared_ = false;
    bool boostBombAccelerate_ = false;
    bool boostWingman_ = false;
    bool boostBlood_ = false;
    bool boostInvincible_ = false;
    bool wingmanPresent_ = false;
    std::array<int, kAirCounterKinds> airAppeared_{};
    std::array<int, kAirCounterKinds> airDestroyed_{};
    std::array<int, kGroundCounterPairs> groundAppeared_{};
    std::array<int, kGroundCounterPairs> groundDestroyed_{};
    float gameClock_ = 0.0f;
    float lastDropTime_ = 0.0f;
    int pendingRewardPoints_ = 0;
    int pendingRewardScore_ = 0;

    // Endless mode.
    int endlessCount_ = 0;
    int endlessBossId_ = 0;
    bool reloadSchedules_ = false;

    // Schedules, kept until the next build.
    std::vector<FLY_DATA> airSchedule_;
    std::vector<LAND_DATA> groundSchedule_;
};
