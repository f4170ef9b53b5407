#pragma once

#include "engine/scene/layer.h"

namespace engine {
class BitmapLabel;
class Node;
}  // namespace engine

// The revive offer shown when the player's last plane is lost: revive for 100 gold, or close
// into the lost battle's result. The battle layer tags it 2550 and adds it with z-order 2000
// over a paused director; both answers go back to the battle layer (CGameLayer::reBornHandle).
class RebornLayer : public engine::ColourLayer {
public:
    static constexpr int kCloseTag = 20;
    static constexpr int kReviveTag = 21;
    static constexpr int kRevivePrice = 100;

    static RebornLayer* create();
    bool init() override;

    // Both buttons, by the sender's tag.
    void onMenuSelected(engine::Node* sender);
    // One step of a countdown that declines the offer when it runs out. Nothing schedules it,
    // so the offer waits for a tap.
    void countDown(float dt);

private:
    void decline();
    void revive();

    engine::BitmapLabel* countLabel = nullptr;
    int countNum = 0;
};
