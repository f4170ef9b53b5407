#pragma once

#include "battle/combat_tags.h"
#include "battle/entity.h"
#include "bosses/base_boss.h"
#include "engine/base/ref_ptr.h"

// Targets whose answers a test chooses and whose hits it can read back, to see what bullets,
// the battle layer and the super bomb do with a target without depending on any enemy's own
// behaviour.

// An entity of any target tag, whose hittability the test decides, that counts the hits it
// takes.
class FakeTarget : public Entity {
public:
    static FakeTarget* make(int tag, engine::Point at = {}, engine::Size size = {40, 40}) {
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
    bool isCheck() override { return hittable; }

    engine::Rect box;
    bool hittable = true;
    int damageTaken = 0;
};
