#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat_tags.h"
#include "battle/player_sprite.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_backend.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"
#include "support/game_fixture.h"

namespace plane_test {

// What a node added to the battle looked like at the moment it was added. The record holds the
// node, so that a bullet that has left the battle can still be asked about.
struct Added {
    engine::RefPtr<engine::Node> node;
    int tag;
    int zOrder;
    engine::Point position;
    engine::Size size;
    std::uint64_t frame;
};

// The plane's parent in these tests: a plain node that keeps a record of everything added to it
// (bullets, dropped items), in the order it came.
class RecordingBattle : public engine::Node {
public:
    static RecordingBattle* create() {
        auto* battle = new RecordingBattle();
        battle->autoRelease();
        return battle;
    }
    using engine::Node::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override {
        added.push_back({child, child->tag(), zOrder, child->position(), child->contentSize(),
                         engine::Director::shared().frameCount()});
        engine::Node::addChild(child, zOrder, tag);
    }
    std::vector<Added> added;
};

// The game fixture's fresh install with the save file's player record and planes loaded as the
// main menu loads them, the battle's sheets in the frame cache, a recording sound backend, and
// a running scene holding a recording battle node.
class PlaneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo());
        DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
        loadSheets();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio_ = backend.get();
        engine::AudioEngine::shared().installBackend(std::move(backend));

        data_ = CGlobalData::getSingleton();
        data_->resetLevelScore();
        data_->selecteLevel(1);
        data_->setRunControl(true);
        data_->setGravityControl(false);
        data_->setIsWingman(false);

        scene_ = engine::Scene::create();
        battle_ = RecordingBattle::create();
        scene_->addChild(battle_.get());
        runScene(scene_);
    }

    void TearDown() override {
        battle_ = nullptr;
        GameFixture::TearDown();
    }

    static void loadSheets() {
        for (const char* sheet :
             {"player/Player.plist", "enemy/NPC_Plane.plist", "effect/Effect.plist",
              "item/Item.plist", "bullet/Bullet.plist", "UI/UI.plist"}) {
            engine::SpriteFrameCache::shared().addSpriteFrames(sheet);
        }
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
    // Hit points, from the fraction the HUD reads.
    static int hitPoints(const CPlayerSprite* plane, int maximum = 60) {
        return static_cast<int>(plane->getHPPercentage() * static_cast<float>(maximum) + 0.5f);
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

    engine::RecordingAudioBackend* audio_ = nullptr;
    CGlobalData* data_ = nullptr;
    engine::Scene* scene_ = nullptr;
    engine::RefPtr<RecordingBattle> battle_;
};

}  // namespace plane_test
