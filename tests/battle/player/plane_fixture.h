#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat_tags.h"
#include "battle/player_sprite.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "state/global_data.h"
#include "support/battle_fixture.h"
#include "support/recording_parent.h"

namespace plane_test {

// Hit points, from the fraction the HUD reads.
inline int hitPoints(const CPlayerSprite* plane, int maximum = 60) {
    return static_cast<int>(plane->getHPPercentage() * static_cast<float>(maximum) + 0.5f);
}

// What the battle fixture gives before any battle (a fresh install, the sheets, the player's
// record, a recording sound backend), with a running scene holding a recording battle node in
// place of the battle layer: the plane is tried in a plain parent.
class PlaneTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        data_ = data();
        data_->resetLevelScore();
        data_->selecteLevel(1);
        data_->setRunControl(true);
        data_->setGravityControl(false);
        data_->setIsWingman(false);

        scene_ = engine::Scene::create();
        battle_ = RecordingParent::create();
        scene_->addChild(battle_.get());
        runScene(scene_);
    }

    void TearDown() override {
        battle_ = nullptr;
        BattleFixture::TearDown();
    }

    static void step(int frames = 1, float dt = kFrame) {
        engine::Director::shared().stepFrames(frames, dt);
    }
    static void seconds(float s) { advanceSeconds(s); }

    // A plane of the kind, added to the battle the way the battle layer adds it.
    CPlayerSprite* addPlane(PLAYER_KINDS kind = PLAYER_PLANE_1) {
        CPlayerSprite* plane = CPlayerSprite::createPlayer(kind);
        battle_->addChild(plane, 42);
        battle_->added.clear();
        return plane;
    }
    // A plane through its entry flight (1 s), flying.
    CPlayerSprite* flyingPlane(PLAYER_KINDS kind = PLAYER_PLANE_1) {
        CPlayerSprite* plane = addPlane(kind);
        step(62);
        EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateFlying);
        battle_->added.clear();
        return plane;
    }
    // Flying and past its 3 s of protection.
    CPlayerSprite* hurtablePlane(PLAYER_KINDS kind = PLAYER_PLANE_1) {
        CPlayerSprite* plane = addPlane(kind);
        step(182);
        battle_->added.clear();
        return plane;
    }

    // The plane's banking frames, in banking order.
    static std::vector<engine::Sprite*> bankingFrames(const CPlayerSprite* plane) {
        std::vector<engine::Sprite*> frames;
        for (engine::Node* child : plane->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->displayedFrameName().rfind("PC_Plane", 0) == 0) {
                frames.push_back(sprite);
            }
        }
        return frames;
    }
    // The name of the banking frame on show, or "" when none is.
    static std::string shownFrame(const CPlayerSprite* plane) {
        for (engine::Sprite* frame : bankingFrames(plane)) {
            if (frame->isVisible()) {
                return frame->displayedFrameName();
            }
        }
        return "";
    }
    std::vector<Added> addedWithTag(int tag) const {
        std::vector<Added> found;
        for (const Added& added : battle_->added) {
            if (added.tag == tag) {
                found.push_back(added);
            }
        }
        return found;
    }

    CGlobalData* data_ = nullptr;
    engine::Scene* scene_ = nullptr;
    engine::RefPtr<RecordingParent> battle_;
};

}  // namespace plane_test
