#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/entity.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "bosses/base_boss.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_backend.h"
#include "engine/base/auto_release_pool.h"
#include "engine/platform/file_utils.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "stand_ins/stand_in_battle.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"
#include "vorlenk/build_config.h"

constexpr float kFrame = 1.0f / 60.0f;

// Something to shoot at: an entity of any target tag whose hittability the test decides, and
// which counts the hits it takes.
class FakeTarget : public Entity {
public:
    static FakeTarget* make(int tag, engine::Point at, engine::Size size = {40, 40}) {
        auto* target = new FakeTarget();
        target->setTag(tag);
        target->setContentSize(size);
        target->setAnchor({0.5f, 0.5f});
        target->setPosition(at);
        return engine::autoReleased(target);
    }
    void underAttack(int damage) override {
        damageTaken += damage;
        ++hits;
    }
    bool isCheck() override { return hittable; }

    bool hittable = true;
    int damageTaken = 0;
    int hits = 0;
};

// A boss whose hit rectangle is set by the test (its node box is never used).
class FakeBoss : public BaseBoss {
public:
    static FakeBoss* make(engine::Rect box) {
        auto* boss = new FakeBoss();
        boss->setTag(combat_tag::kBoss);
        boss->box = box;
        return engine::autoReleased(boss);
    }
    engine::Rect getCurBoundbox() override { return box; }
    void underAttack(int damage) override { damageTaken += damage; }
    bool isCheck() override { return true; }

    engine::Rect box;
    int damageTaken = 0;
};

// A running scene with the battle's sheets in the frame cache, a fresh data folder with a
// first-run save file, sound into a recording backend and a seeded random source. battle()
// opens a battle layer; plane() is the player's plane in it, flying, past its protection and
// parked in the top-left corner, where its own fire leaves the screen at once.
class CombatTest : public ::testing::Test {
protected:
    static constexpr engine::Point kPlaneSpot{40, 600};

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vorlenk-combat-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::FileUtils::setWritablePath(folder_);
        engine::SettingsStore::resetShared();
        DBUtil::closeDB();
        DBPATH.clear();
        ASSERT_EQ(DBUtil::initDB(), 0);
        DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo());
        DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio_ = backend.get();
        engine::AudioEngine::shared().installBackend(std::move(backend));
        engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
        for (const char* sheet : {"bullet/Bullet", "effect/Effect", "enemy/NPC_Plane", "army/Army",
                                  "UI/UI", "item/Item", "player/Player"}) {
            ASSERT_GT(
                engine::SpriteFrameCache::shared().addSpriteFrames(std::string(sheet) + ".plist"),
                0)
                << sheet;
        }
        srand48(17);
        engine::Director::shared().reset();
        scene_ = engine::Scene::create();
        engine::Director::shared().runWithScene(scene_);
        step();
    }

    void TearDown() override {
        engine::Director::shared().reset();
        stand_in::reset();
        DBUtil::closeDB();
        DBPATH.clear();
        engine::SettingsStore::resetShared();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void step(int frames = 1, float dt = kFrame) {
        engine::Director::shared().stepFrames(frames, dt);
    }
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static CGlobalData& game() { return *CGlobalData::getSingleton(); }

    CGameLayer* battle() {
        if (!layer_) {
            layer_ = stand_in::makeBattle();
            scene_->addChild(layer_);
        }
        return layer_;
    }
    CPlayerSprite* plane() {
        if (!plane_) {
            plane_ = newPlane();
            step(62);  // the entry flight
            plane_->setTargetPoint(kPlaneSpot);
            step(120);  // there, and the protection of its first 3 s is over
            EXPECT_EQ(plane_->position(), kPlaneSpot);
        }
        return plane_;
    }
    // A new plane, as the battle layer brings one after a lost life.
    CPlayerSprite* newPlane() {
        if (plane_) {
            plane_->removeFromParent();
        }
        plane_ = CPlayerSprite::createPlayer(PLAYER_PLANE_1);
        battle()->addChild(plane_, 42);
        stand_in::setPlayer(layer_, plane_);
        return plane_;
    }
    void killPlane() {
        plane()->underAttack(100000);
        ASSERT_TRUE(plane_->isDead());
    }
    float planeHealth() { return plane()->getHPPercentage(); }
    // Adds a node to the battle, routed by its tag.
    template <class T>
    T* add(T* node, int zOrder) {
        stand_in::route(battle(), node, zOrder);
        return node;
    }

    static CBullet* bullet(int tag, int type, engine::Point at, engine::Point dir = {0, 1},
                           float speed = 0.0f, BULLET_KINDS kind = 0, int damage = 10) {
        BULLET_DATA data;
        data.type = type;
        data.speed = speed;
        data.dir = dir;
        data.damage = damage;
        CBullet* made = CBullet::createBullet(tag, data, kind);
        made->setPosition(at);
        return made;
    }

    engine::RecordingAudioBackend* audio_ = nullptr;
    engine::Scene* scene_ = nullptr;
    CGameLayer* layer_ = nullptr;
    CPlayerSprite* plane_ = nullptr;
    std::string folder_;
};
