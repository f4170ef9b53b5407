#pragma once

#include <array>

#include "bosses/base_boss.h"
#include "bosses/boss_frame.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// What the six sprite bosses (CBossTwo to CBossSeven, and through them Boss8 to Boss15) share:
// the boss frame, the start-up, leaving the scene, the gate of the hit tests, the removal and
// the per-frame tail that follows each stage's own fire (the red flash and the escorts).
class SpriteBoss : public BaseBoss {
public:
    void onExit() override;

    // Every frame from the start-up on: the stage's own fire (fightUpdate), then the flash of
    // flashingParts() counts down, then an escort plane when one is due.
    void bossUpdate(float dt);
    // Starts the fight after the entry or after a transition's show.
    virtual void bossCallback() = 0;
    // Hits count only in a fight stage.
    bool isCheck() override;
    // The end of the death show: the boss leaves the battle layer.
    virtual void removeSelf();

    // The hit rectangle: the box of hitPart in the battle layer (empty while there is none).
    engine::Rect getCurBoundbox() override;
    // The explosion show over hitPart, ending in effectCallback.
    virtual void runEffect();
    // After a transition's show: hitPart let go and the next fight; after the death show the
    // boss goes.
    virtual void effectCallback();

    const BossFrame& bossFrame() const { return frame; }

protected:
    // Up to three pictures; null entries are none.
    using FlashingParts = std::array<engine::Node*, 3>;

    SpriteBoss() = default;
    template <class Boss>
    friend Boss* boss_frame::createdBoss(Boss* boss);
    // The frame's common start-up, bossUpdate scheduled for every frame.
    void createSprite();

    // The current stage's own fire.
    virtual void fightUpdate(float dt) = 0;
    // The pictures that turn red on a hit (hitPart unless the boss says otherwise). With none
    // given the flash does not count down.
    virtual FlashingParts flashingParts() const;

    BossFrame frame{this};
    // The empty sprite on which the explosion shows run.
    engine::Sprite* effectSprite = nullptr;
    // The part that takes the hits of the current fight, null between fights; the bosses of
    // levels 2 and 6 are hit elsewhere and leave it null.
    engine::Sprite* hitPart = nullptr;
};
