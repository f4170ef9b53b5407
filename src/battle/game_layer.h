#pragma once

#include <vector>

#include "battle/cloud_data.h"
#include "engine/base/object_array.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/layer.h"
#include "state/records.h"

namespace engine {
class BitmapLabel;
class Menu;
class MenuItem;
class ProgressTimer;
class Sprite;
class SpriteBatch;
class SpriteFrameCache;
}  // namespace engine

class CBullet;
class CPlayerSprite;

// The battle: one layer that owns everything of the running battle (scenery, HUD, the player's
// plane, the bullet batches and the lists of targets and enemy bullets), runs the battle's
// state machine every frame, routes the combat nodes added to it by their tags and turns the
// player's input into steering and actions.
//
// Routing (every form of addChild ends in the three-argument one): tags 10000 to 14000 join
// targets() and become children; player bullets (40000) go into the player-bullet batch; enemy
// bullets (30000) go into targets() and become children when they are homing rockets
// (bullet_motion::kHomingRocket), otherwise into enemyBullets() and the batch for their z-order
// (30 or 31, or 35).
//
// Battle states (getState): 2 fight, 3 boss fight, 4 the airport scrolls in, 5 landing starts,
// 6 waiting after the landing, 7 results shown, 8 reward counted.
class CGameLayer : public engine::Layer {
public:
    static constexpr int kStateFight = 2;
    static constexpr int kStateBoss = 3;
    static constexpr int kStateApproach = 4;
    static constexpr int kStateLanding = 5;
    static constexpr int kStateWait = 6;
    static constexpr int kStateResults = 7;
    static constexpr int kStateCounted = 8;

    // The HUD's and the pause pop-up's nodes, children of the layer (or of each other).
    struct Hud {
        engine::Sprite* pauseBg = nullptr;
        engine::MenuItem* pauseButton = nullptr;
        engine::MenuItem* backMainItem = nullptr;
        engine::MenuItem* continueItem = nullptr;
        engine::ProgressTimer* hpBar = nullptr;
        engine::BitmapLabel* livesLabel = nullptr;
        engine::BitmapLabel* scoreLabel = nullptr;
        engine::BitmapLabel* rocketLabel = nullptr;
        engine::MenuItem* bombButton = nullptr;
        // Its tag is a flag: 2 while it shows the full picture.
        engine::ProgressTimer* bombGauge = nullptr;
        engine::MenuItem* bottleButton = nullptr;
        engine::BitmapLabel* bottleLabel = nullptr;  // child of bottleButton, tag 100
    };

    // ----- creation (game_layer.cpp) -----
    static CGameLayer* create();
    bool init() override;

    // ----- what the combat objects and the pop-ups ask (game_layer_access.cpp) -----
    // The current plane (replaced after each lost life), or null.
    CPlayerSprite* getPlayer() const;
    // What player bullets and the super bomb can hit: entities and enemy homing rockets.
    engine::ObjectArray<engine::Node>* targets() const;
    // Every enemy bullet that is not a homing rocket.
    engine::ObjectArray<CBullet>* enemyBullets() const;

    // False until the pre-start pop-up's start button; until then the pause button, the
    // HP-bottle button and the back key do nothing.
    bool isGameStarted() const;
    void setGameStarted(bool started);

    // ----- the pop-ups' answers (game_layer_player.cpp) -----
    // The pre-start pop-up closed (after it resumed the director and stored the boosts):
    // applies the boosts.
    void onPrestartClose();
    // The revive pop-up's answer: true after the player paid for a revive, false when declined.
    void reBornHandle(bool revive);
    // Pauses the battle and shows the revive or the result pop-up.
    void scoreCurLevel();

    // ----- the screen lock (game_layer_wake_lock.cpp) -----
    // Keep the screen on during a battle, and let it sleep again; nothing happens without the
    // app's Java part.
    static void acquireWakeScreenLock();
    static void releaseWakeScreenLock();

    // ----- the frame loop and level flow (game_layer_loop.cpp; playerUpdate in
    // game_layer_player.cpp, moveCloud in game_layer_clouds.cpp) -----
    void gameUpdate(float dt);
    // Hit-point bar, lives, a new plane for a lost one, level clear and the endless reload.
    void playerUpdate();
    // The level is cleared: the plane flies to its end point while the airport scrolls in.
    void setLevelEnd();
    void moveMap(float dt);
    void moveCloud(float dt);

    // ----- routing (game_layer_routing.cpp) -----
    using engine::Layer::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;

    // ----- input (game_layer_input.cpp; onEnter and onExit in game_layer.cpp) -----
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTilt(const engine::Acceleration& acceleration) override;
    void onBackKey() override;

    void pauseCallback(engine::Node* sender);
    void continueCallback(engine::Node* sender);
    void backMainCallback(engine::Node* sender);
    void fireBombCallback(engine::Node* sender);
    void fireSuperBomb();
    // The HP bottles (game_layer_bottles.cpp).
    void hpMenuback(engine::Node* sender);
    void hpAdd(engine::Node* sender);
    void addBuyHp();
    // True while this battle's exchange pop-up is shown.
    bool isBuyHpOpen() const;

    // The HP-bottle exchange pop-up of the newest battle layer (tag 4096), or null (defined in
    // game_layer_access.cpp).
    static engine::ColourLayer* buyHpLayer;

    // ----- what the battle shows, for the pop-ups and tests (here) -----
    int getState() const { return state; }
    int getSavedState() const { return savedState; }
    float getLevelClock() const { return levelClock; }
    int getBottleCount() const { return bottleCount; }
    const LEVEL_DATA& getLevelData() const { return levelData; }
    const Hud& hud() const { return hudNodes; }
    const std::vector<engine::Sprite*>& getMapPieces() const { return mapPieces; }
    const std::vector<CLOUD_DATA>& getLowClouds() const { return lowClouds; }
    const std::vector<CLOUD_DATA>& getHighClouds() const { return highClouds; }
    engine::Sprite* getAirport() const { return airport; }
    // Wave entries still to come.
    const std::vector<FLY_DATA>& getFlyList() const { return flyList; }
    const std::vector<LAND_DATA>& getLandList() const { return landList; }
    engine::SpriteBatch* getPlayerBulletBatch() const { return playerBulletBatch; }
    engine::SpriteBatch* getEnemyBulletBatch() const { return enemyBulletBatch; }
    engine::SpriteBatch* getEnemyBulletBatchHigh() const { return enemyBulletBatchHigh; }

protected:
    CGameLayer();
    ~CGameLayer() override;

private:
    // Set-up, one step of the initialisation each (game_layer_setup.cpp).
    // The pause menu, not yet added: it goes in above the item menu.
    engine::Menu* buildPausePopup();
    void buildBottleButton();
    void buildBombButton();
    void buildItemMenu();
    void buildBackground();
    void buildHighClouds();
    void buildLowClouds();
    void buildBulletBatches();
    void buildTopBar();
    // False when the pop-up could not be built.
    bool openPrestart();
    void startWithoutPrestart();

    // The frame loop's states (game_layer_loop.cpp).
    void fightUpdate(float dt);
    void bossCheck();
    void approachUpdate(float dt);
    void landingUpdate(float dt);
    void waitUpdate(float dt);
    void resultsUpdate(float dt);
    void hudUpdate();
    // Wave spawning (game_layer_spawn.cpp): at most one air and one ground entry a frame.
    void spawnWaves();
    void spawnAir();
    void spawnGround();

    // The player bookkeeping's parts (game_layer_player.cpp).
    void replacePlane();
    void removeLostPlane();
    void reloadEndlessWaves();
    void showResult(bool win);
    // The stored HP bottles; an unreadable count (-1) is none.
    static int storedBottles();
    void showBottleCount();
    void storeBottleCount();
    void setBattleButtons(bool enabled);

    bool gameStarted = false;
    engine::Size winSize;
    engine::SpriteFrameCache* frameCache = nullptr;
    int savedState = 0;
    engine::RefPtr<CPlayerSprite> player;
    std::vector<engine::Sprite*> mapPieces;  // bottom piece first
    engine::Point mapDir{0, -1};
    LEVEL_DATA levelData;
    std::vector<CLOUD_DATA> lowClouds;
    std::vector<CLOUD_DATA> highClouds;
    Hud hudNodes;
    int bottleCount = 0;
    int state = 0;
    float levelClock = 0.0f;
    float lastTapClock = 0.0f;
    float waitClock = 0.0f;
    engine::Sprite* airport = nullptr;
    std::vector<FLY_DATA> flyList;
    std::vector<LAND_DATA> landList;
    int mapHeight = 0;
    engine::SpriteBatch* enemyBulletBatchHigh = nullptr;
    engine::SpriteBatch* playerBulletBatch = nullptr;
    engine::SpriteBatch* enemyBulletBatch = nullptr;
    engine::RefPtr<engine::ObjectArray<CBullet>> enemyBulletList;
    engine::RefPtr<engine::ObjectArray<engine::Node>> targetList;
    // A boss that could not be built is reported once per battle.
    bool missingBossReported = false;
};

// The live battle layer, or null: set by a battle layer's initialisation, cleared by the main
// menu when it is built and by the destruction of the layer it points at.
extern CGameLayer* g_GameLayer;
