#pragma once

#include <string>
#include <vector>

#include "battle/army_sprite.h"
#include "battle/assess.h"
#include "battle/bullet.h"
#include "battle/helicopter_sprite.h"
#include "battle/item_sprite.h"
#include "combat_fixture.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "support/recording_parent.h"

// Enemies in a recording parent over a marker of the player's plane (a node tagged 20000) at
// (240, 100), which is all their aim needs.
class EnemyTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        sky_ = RecordingParent::create();
        scene_->addChild(sky_.get());
        aim_ = engine::Node::create();
        aim_->setPosition({240, 100});
        sky_->addChild(aim_, 42, combat_tag::kPlayer);
        sky_->added.clear();
    }
    void TearDown() override {
        sky_ = nullptr;
        CombatTest::TearDown();
    }

    // A helicopter of the scheduled entry route, not yet added anywhere.
    static CHelicopterSprite* makeHelicopter(ENEMY_KINDS kind, engine::Point start) {
        FLY_DATA spawn;
        spawn.attitude = FLY_HELICOPTER_ENTRY;
        spawn.startPos = start;
        spawn.kind = kind;
        return CHelicopterSprite::createHeli(kind, spawn);
    }
    // The same, in the sky as the waves add it.
    CHelicopterSprite* addHelicopter(ENEMY_KINDS kind, engine::Point start) {
        CHelicopterSprite* made = makeHelicopter(kind, start);
        sky_->addChild(made, 31);
        return made;
    }
    // A ground unit, in the sky as the waves add it.
    CArmySprite* addGroundUnit(int kind, engine::Point at) {
        LAND_DATA spawn;
        spawn.pos = at;
        spawn.kind = kind;
        CArmySprite* made = CArmySprite::createArmy(static_cast<ARMY_KINDS>(kind), spawn);
        sky_->addChild(made, 11);
        return made;
    }

    // The names of the pop-ups added to the sky, in order, with their places.
    std::vector<std::pair<std::string, engine::Point>> popUps() const {
        std::vector<std::pair<std::string, engine::Point>> found;
        for (const Added& entry : sky_->added) {
            if (auto* popUp = dynamic_cast<CAssess*>(entry.node.get())) {
                EXPECT_EQ(entry.zOrder, 58);
                found.emplace_back(popUp->displayedFrameName(), popUp->position());
            }
        }
        return found;
    }
    // The two pop-ups of a kill: kind 0 or 1 at `at`, then `second` (a picture name) `rise`
    // points above it.
    void expectKillPopUps(engine::Point at, const std::string& second, float rise) const {
        const auto shown = popUps();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_TRUE(shown[0].first == "CN_Assess01.png" || shown[0].first == "CN_Assess02.png")
            << shown[0].first;
        EXPECT_EQ(shown[0].second, at);
        EXPECT_EQ(shown[1].first, second);
        EXPECT_EQ(shown[1].second, at + engine::Point(0, rise));
    }
    // Frames until an action started now reaches `seconds` of its run (its first step is its
    // time 0).
    void stepActionTo(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f) + 1); }

    engine::RefPtr<RecordingParent> sky_;
    engine::Node* aim_ = nullptr;
};
