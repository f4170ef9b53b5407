#pragma once

#include <array>
#include <vector>

#include "battle/bullet_data.h"
#include "battle/hit_flash.h"
#include "engine/math/geometry.h"
#include "engine/scene/node.h"
#include "state/records.h"

namespace engine {
class Sprite;
}  // namespace engine

// The player's plane: a node tagged 20000 that the battle layer adds with z-order 42 at the
// start and after each lost life. Its pictures are children; its guns and items run from its
// own per-frame update.
//
// States (getCurState): 0 built, 1 entry flight, 2 flying, 3 auto-fly to the level-end point,
// 4 at that point, 5 exploding, 6 gone (the battle layer then removes it).
class CPlayerSprite : public engine::Node {
public:
    // Never null.
    static CPlayerSprite* createPlayer(PLAYER_KINDS kind);

    // Steering: the touch target (taken only while flying) and the last tilt reading.
    void setTargetPoint(engine::Point target);
    void setGravityOffset(engine::Point offset);

    int getCurState() const;
    // Exploding or gone.
    bool isDead() const;
    // Hit points over their maximum, 0 to 1.
    float getHPPercentage() const;

    void underAttack(int damage);
    // Heals n plus the bonus share, up to the maximum.
    void addHealthPoint(int n);

    // Level end: fly to the level-end point, ending every item. A plane already lost (exploding
    // or gone) is left as it is, and it does not land.
    void setAutoFly();
    // The final flight onto the landing point (or off the screen, by level).
    void runLand(engine::Point landingPoint);

    // Items: a pick-up taken (it may go to the hold slot), the held item used, an item started
    // or renewed at once.
    void addItemKind(ITEM_KINDS kind);
    void usingHoldItem();
    void addItem(ITEM_KINDS kind);
    bool isExistItem(ITEM_KINDS kind) const;
    bool isShieldTaken() const;
    void removeAllItem();
    // Drops the plane's items where it is (it is being destroyed).
    void lostPower();

    static constexpr int kStateBuilt = 0;
    static constexpr int kStateEntering = 1;
    static constexpr int kStateFlying = 2;
    static constexpr int kStateAutoFly = 3;
    static constexpr int kStateArrived = 4;
    static constexpr int kStateExploding = 5;
    static constexpr int kStateGone = 6;

private:
    CPlayerSprite();
    template <class T, class... Args>
    friend T* engine::createAutoReleased(Args&&... args);
    bool init(PLAYER_KINDS kind);

    // Creation and life cycle (player_sprite.cpp).
    void createSprite(PLAYER_KINDS kind);
    void createBankingFrames(PLAYER_KINDS kind);
    void activatePlayer();
    void updateCanHurt(float dt);
    void playerUpdate(float dt);
    void steer(float dt);
    void setFlyingAttitude(float dx);
    void displayFrameByIndex(unsigned index);
    void setFramesColour(engine::Rgb colour);
    void runEffect();
    void removeSelf();

    // Volley guns (player_sprite_weapons.cpp).
    void fireBullet(float dt);
    void fireVolley();
    void runMuzzleFlash();

    // Items (player_sprite_items.cpp and player_sprite_item_guns.cpp).
    // A timed item's two clocks: how long it has run, and its gun's shot clock. There is one per
    // kind (a kind is active at most once); they keep their values between two activations.
    struct ItemClock {
        float age = 0.0f;
        float shot = 0.0f;
    };
    using ItemClocks = std::array<ItemClock, ITEM_SIDE_BULLET + 1>;
    // How each timed item runs: lifetime, gun and end (player_sprite_items.cpp).
    struct ItemRule;
    static const ItemRule* ruleOf(ITEM_KINDS kind);
    static ItemClocks startingItemClocks();
    void itemUpdate(float dt);
    void runItem(ITEM_KINDS& entry, const ItemRule& rule, float dt);
    void startItem(ITEM_KINDS kind, bool active);
    void addPower();
    void addIronCurtain();
    void removeIronCurtain();
    void addWingMan();
    engine::Sprite* createWingMan(engine::Point start, engine::Point station);
    void flyOffWingMen();
    static void removeWingMan(engine::Node* wingMan);
    void removeItemByKind(ITEM_KINDS kind);
    void removeItemIndex(ITEM_KINDS kind);
    void fireFireBall();
    void fireRocket();
    void fireSuperGun();
    void fireWingMen();
    void fireSideGuns();
    bool hasRocketTarget() const;
    // A homing rocket from the stock.
    void fireStockRocket();
    // A player bullet of an item gun at `at`, added to the plane's parent.
    void shoot(int type, float speed, engine::Point dir, int baseDamage, BULLET_KINDS picture,
               engine::Point at);

    engine::Size winSize_;
    PLAYER_DATA playerData_;
    PLAYER_DATA fullData_;
    std::vector<engine::Sprite*> frames_;
    engine::Point targetPoint_;
    float bankTimer_ = 0.0f;
    int frameIndex_ = 0;
    engine::Sprite* effectSprite_ = nullptr;
    int curState_ = kStateBuilt;
    int powerLevel_ = 0;
    engine::Rgb normalColor_;
    engine::Sprite* ironCurtainSprite_ = nullptr;
    engine::Sprite* shieldSprite_ = nullptr;
    float superGunPhase_ = 0.0f;
    engine::Sprite* leftWingMan_ = nullptr;
    engine::Sprite* rightWingMan_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
    engine::Sprite* flashSprite_ = nullptr;
    std::vector<ITEM_KINDS> items_;
    ItemClocks itemClocks_ = startingItemClocks();
    engine::Point gravityOffset_;
    float fireClock_ = 0.0f;
    float volleyTimer_ = 0.0f;
    float burstTimer_ = 0.0f;
    HitFlash flash_;
    bool canHurt_ = false;
};
