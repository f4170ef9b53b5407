/*
 * Routes the shared boss hooks to the BossFrame member, with hitPart as the default picture for
 * the hit box, the flash and the explosion. A finished explosion comes back through
 * effectCallback, which hands the next step to the frame.
 */
#include "bosses/sprite_boss.h"

#include <algorithm>

#include "engine/actions/interval_actions.h"
#include "engine/sprites/sprite.h"

void SpriteBoss::createSprite() {
    frame.start(this);
}

void SpriteBoss::onExit() {
    removeAllChildren(true);
    BaseBoss::onExit();
}

void SpriteBoss::bossUpdate(float dt) {
    fightUpdate(dt);
    // Asked after the fire, so a hitPart that fightUpdate has just changed is the one that flashes
    // this frame.
    const FlashingParts flashing = flashingParts();
    if (std::any_of(flashing.begin(), flashing.end(),
                    [](const engine::Node* part) { return part != nullptr; })) {
        frame.flash.update(dt, flashing);
    }
    frame.updateEscorts(dt);
}

bool SpriteBoss::isCheck() {
    return boss_frame::isFightStage(frame.stage);
}

void SpriteBoss::removeSelf() {
    frame.removeBoss();
}

engine::Rect SpriteBoss::getCurBoundbox() {
    return boss_frame::partBoxInLayer(this, hitPart);
}

void SpriteBoss::runEffect() {
    frame.explodePart(effectSprite, hitPart,
                      engine::CallBack::method(this, &SpriteBoss::effectCallback));
}

void SpriteBoss::effectCallback() {
    frame.afterShow(this, hitPart);
}

SpriteBoss::FlashingParts SpriteBoss::flashingParts() const {
    return {hitPart, nullptr, nullptr};
}
