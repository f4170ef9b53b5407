#include "bosses/sprite_boss.h"

#include <algorithm>

void SpriteBoss::createSprite() {
    frame.start(this);
}

void SpriteBoss::onExit() {
    removeAllChildren(true);
    BaseBoss::onExit();
}

void SpriteBoss::bossUpdate(float dt) {
    fightUpdate(dt);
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
