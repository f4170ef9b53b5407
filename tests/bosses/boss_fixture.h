#pragma once

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "bosses/boss_frame.h"
#include "bosses/boss_table.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "state/global_data.h"
#include "support/after_menu_fixture.h"
#include "support/recording_parent.h"

// A running scene with a recording stand-in for the battle layer holding the player's plane (tag
// 20000), on what the main menu leaves (the sheets, the game state, a seeded lrand48).
class BossFixture : public AfterMenuFixture {
protected:
    void SetUp() override {
        AfterMenuFixture::SetUp();
        engine::Scene* scene = engine::Scene::create();
        layer_ = RecordingParent::create();
        scene->addChild(layer_);
        player_ = engine::Node::create();
        player_->setPosition(240, 120);
        layer_->addChild(player_, 20, combat_tag::kPlayer);
        srand48(kSeed);
        runScene(scene);
        layer_->added.clear();
    }

    static void playLevel(int levelId) { data()->selecteLevel(levelId); }

    template <class Boss>
    Boss* addBoss(Boss* boss) {
        layer_->addChild(boss, 34);
        layer_->added.clear();
        return boss;
    }

    // Takes everything but the player's plane off the layer.
    void clearLayer() {
        std::vector<engine::Node*> others;
        for (engine::Node* child : layer_->children()) {
            if (child != player_) {
                others.push_back(child);
            }
        }
        for (engine::Node* other : others) {
            layer_->removeChild(other);
        }
    }

    // Steps as advanceUntil does, seeding lrand48 before every frame: the frame in which `done`
    // comes to hold begins its draws from the seed.
    template <class Done>
    static bool advanceSeededUntil(long seed, float seconds, Done done) {
        for (int frame = 0; frame < std::lround(seconds / kFrame) && !done(); ++frame) {
            srand48(seed);
            advanceFrames();
        }
        return done();
    }

    // The children added to the layer with this tag (since the last clear).
    std::vector<Added> addedWithTag(int tag) const { return layer_->addedWithTag(tag); }
    static std::uint64_t now() { return director().frameCount(); }
    static float secondsSince(std::uint64_t frame) {
        return static_cast<float>(now() - frame) * kFrame;
    }
    // What the boss added without a tag (its flying pieces): the escorts' shadows left out.
    std::vector<Added> untaggedPieces() const {
        std::vector<Added> found;
        for (const Added& a : addedWithTag(engine::Node::kNoTag)) {
            auto* sprite = dynamic_cast<engine::Sprite*>(a.node.get());
            if (!sprite || sprite->displayedFrameName().rfind("Shadow", 0) != 0) {
                found.push_back(a);
            }
        }
        return found;
    }
    // The boss's own bullets: the escorts' shots left out.
    std::vector<Added> bullets() const {
        std::vector<Added> found;
        for (const Added& a : addedWithTag(combat_tag::kEnemyBullet)) {
            if (!a.fromEscort) {
                found.push_back(a);
            }
        }
        return found;
    }
    std::vector<Added> escorts() const { return addedWithTag(combat_tag::kEnemyPlane); }

    // The boss's child showing the named frame, or null.
    static engine::Sprite* partShowing(const engine::Node* boss, const std::string& frame) {
        for (engine::Node* child : boss->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->displayedFrameName() == frame) {
                return sprite;
            }
        }
        return nullptr;
    }

    RecordingParent* layer_ = nullptr;
    engine::Node* player_ = nullptr;
};

// The frame of a sprite boss known only as a BaseBoss, for tables of several boss classes.
template <class Boss>
const BossFrame& frameOf(BaseBoss* boss) {
    return static_cast<Boss*>(boss)->bossFrame();
}

// A sprite boss from the boss table, entered on the recording layer, with its stage at hand.
class SpriteBossFixture : public BossFixture {
protected:
    template <class Boss>
    Boss* enter(int number) {
        auto* boss = addBoss(dynamic_cast<Boss*>(createBossByNumber(number)));
        stageOf_ = [boss] { return boss->bossFrame().stage; };
        return boss;
    }
    int stage() const { return stageOf_(); }
    bool reachStage(int wanted, float seconds = 15.0f) {
        return advanceUntil(seconds, [&] { return stageOf_() == wanted; });
    }
    // The bullets added in the given frame.
    std::vector<Added> bulletsFrom(std::uint64_t frame) const {
        std::vector<Added> found;
        for (const Added& b : bullets()) {
            if (b.frame == frame) {
                found.push_back(b);
            }
        }
        return found;
    }
    // The bullets of one motion type (5 homing rocket, 7 laser ...).
    std::vector<Added> bulletsOfMotion(int motion) const {
        std::vector<Added> found;
        for (const Added& b : bullets()) {
            if (motionOf(b) == motion) {
                found.push_back(b);
            }
        }
        return found;
    }
    static int motionOf(const Added& bullet) {
        return dynamic_cast<CBullet*>(bullet.node.get())->getKind();
    }

    std::function<int()> stageOf_;
};

inline void expectRect(engine::Rect actual, engine::Rect expected, const char* what) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 0.01f) << what;
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 0.01f) << what;
    EXPECT_NEAR(actual.size.width, expected.size.width, 0.01f) << what;
    EXPECT_NEAR(actual.size.height, expected.size.height, 0.01f) << what;
}

inline void expectDirection(engine::Point velocity, engine::Point dir, const char* what) {
    const engine::Point unit = velocity.normalized();
    EXPECT_NEAR(unit.x, dir.x, 1e-3f) << what;
    EXPECT_NEAR(unit.y, dir.y, 1e-3f) << what;
}

// Rotations compared modulo 360.
inline void expectRotation(float actual, float expected, const char* what) {
    const float apart = std::remainder(actual - expected, 360.0f);
    EXPECT_NEAR(apart, 0.0f, 0.01f) << what << ": " << actual << " for " << expected;
}

// The velocities (points per second) the bullets' records give them now.
inline std::vector<engine::Point> velocities(const std::vector<Added>& bullets) {
    std::vector<engine::Point> result;
    for (const Added& b : bullets) {
        const BULLET_DATA& data = dynamic_cast<CBullet*>(b.node.get())->getData();
        result.push_back(data.dir * data.speed);
    }
    return result;
}
