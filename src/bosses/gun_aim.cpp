/*
 * Finds the rotation that lays a barrel on the player's plane, runs it as a tagged turn on the
 * gun, and completes that turn early when a shot needs the final direction.
 */
#include "bosses/gun_aim.h"

#include "battle/battle_angles.h"
#include "bosses/boss_frame.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/node.h"

namespace {

// Marks the turn among the gun's actions, so that a later shot can find it.
constexpr int kTurnTag = 0x6a11;

}  // namespace

std::optional<float> barrelRotationToward(engine::Point pivot, engine::Point target) {
    const engine::Point line = target - pivot;
    if (line.x == 0.0f && line.y == 0.0f) {
        return std::nullopt;
    }
    // A target straight below has bearing 180 and gives 360, the same direction as rotation 0.
    return battle_angles::rotationToward(line) + 180.0f;
}

void GunAim::lockOn(const engine::Node* owner, engine::Point pivot, float seconds) {
    const engine::Node* plane = boss_frame::playerPlane(owner);
    if (plane == nullptr) {
        return;
    }
    const std::optional<float> rotation = barrelRotationToward(pivot, plane->position());
    if (!rotation) {
        return;
    }
    // Two turns running together would both set the gun's rotation.
    gun_->stopActionByTag(kTurnTag);
    engine::RotateTo* turn = engine::RotateTo::create(seconds, *rotation);
    turn->setTag(kTurnTag);
    gun_->runAction(turn);
}

float GunAim::fireRotation() {
    auto* turn = dynamic_cast<engine::TimedAction*>(gun_->actionByTag(kTurnTag));
    if (turn != nullptr && turn->isActive()) {
        // Advancing by the whole duration puts the gun at its final rotation now.
        turn->advance(turn->duration());
        gun_->stopAction(turn);
    }
    return gun_->rotation();
}
