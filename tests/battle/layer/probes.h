#pragma once

#include "battle/entity.h"
#include "bosses/base_boss.h"

// Targets whose answers a test chooses and whose hits it can read back, to see what the battle
// layer and the super bomb do with a target without depending on any enemy's own behaviour.
class ProbeEntity : public Entity {
public:
    static ProbeEntity* create(int tag, bool checkable = true) {
        auto* probe = new ProbeEntity();
        probe->setTag(tag);
        probe->checkable = checkable;
        return engine::autoReleased(probe);
    }
    void underAttack(int damage) override { damageTaken += damage; }
    bool isCheck() override { return checkable; }

    bool checkable = true;
    int damageTaken = 0;
};

class ProbeBoss : public BaseBoss {
public:
    static ProbeBoss* create(engine::Rect box, bool checkable = true) {
        auto* probe = new ProbeBoss();
        probe->setTag(12000);
        probe->box = box;
        probe->checkable = checkable;
        return engine::autoReleased(probe);
    }
    void underAttack(int damage) override { damageTaken += damage; }
    bool isCheck() override { return checkable; }
    engine::Rect getCurBoundbox() override { return box; }

    engine::Rect box;
    bool checkable = true;
    int damageTaken = 0;
};
