#pragma once

#include "engine/sprites/sprite.h"
#include "state/records.h"

// A pick-up item. The creator places it where something died and adds it to the battle layer
// with z-order 42; it drifts, bounces off the window's sides, shrinks, expires, and gives its
// effect to the player's plane when the two touch.
class CItemSprite : public engine::Sprite {
public:
    // kind 0 draws a random kind. Never null.
    static CItemSprite* createItem(ITEM_KINDS kind);

    // The kind of a kind-0 item: 1 to 9, redrawn or turned into HP by the battle's state.
    static ITEM_KINDS randomItem();

    ITEM_KINDS getKind() const { return kind_; }

    void onEnter() override;

private:
    CItemSprite() = default;
    template <class T, class... Args>
    friend T* engine::createAutoReleased(Args&&... args);
    bool init(ITEM_KINDS kind);
    void createSprite(ITEM_KINDS kind);
    void itemUpdate(float dt);
    void collisionLogic();
    void drift(float dt);

    static constexpr int kStateNew = 0;
    static constexpr int kStateDrifting = 1;
    static constexpr int kStateLeaving = 2;

    engine::Size winSize_;
    int state_ = kStateNew;
    ITEM_KINDS kind_ = ITEM_RANDOM;
    float elapsed_ = 0.0f;
    int shrinkCount_ = 0;
    float dirX_ = 0.0f;
    float dirY_ = 0.0f;
};
