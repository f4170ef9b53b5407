/*
 * Keeps a shadow picture beside an enemy as its sibling, so the owner must call follow as the
 * enemy moves and remove when it leaves.
 */
#include "battle/enemy_shadow.h"

#include "battle/enemy_common.h"
#include "battle/z_orders.h"

namespace {

constexpr float kShadowScale = 0.8f;

}  // namespace

void EnemyShadow::add(const engine::Node* enemy, const char* frame) {
    if (!enemy->parent()) {
        return;
    }
    sprite_ = engine::Sprite::createWithFrameName(frame);
    // Places the shadow before it joins the parent, so it never appears at a default position.
    follow(enemy);
    sprite_->setScale(kShadowScale);
    enemy->parent()->addChild(sprite_.get(), z_order::kShadowZOrder);
}

void EnemyShadow::follow(const engine::Node* enemy) {
    if (sprite_) {
        // The corner of the unturned box, whatever the box of a turned enemy is.
        sprite_->setPosition(enemy->boundingBox().origin +
                             engine::Point{enemy->contentSize().width, 0.0f});
        sprite_->setRotation(enemy->rotation());
    }
}

void EnemyShadow::remove() {
    if (sprite_) {
        sprite_->removeFromParent(true);
        // Clearing the pointer turns later calls to follow or remove into no-ops.
        sprite_ = nullptr;
    }
}
