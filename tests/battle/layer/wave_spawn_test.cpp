// Wave spawning: the level's schedules become enemies on time, at most one air and one ground
// enemy a frame, each of the class, weapon and z-order its kind asks for, and counted.

#include <set>
#include <vector>

#include "battle/army_sprite.h"
#include "battle/enemy_sprite.h"
#include "battle/game_layer.h"
#include "battle/helicopter_sprite.h"
#include "engine/base/ref_ptr.h"
#include "state/global_data.h"
#include "support/battle_fixture.h"

namespace {

class WaveSpawning : public BattleFixture {
protected:
    // The layer's children at `zOrder` that are an E and were not seen before; notes them seen
    // and holds them, so that no newcomer takes the place of one that has gone.
    template <class... E>
    std::vector<engine::Node*> newcomers(int zOrder) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : layer()->children()) {
            if (child->zOrder() == zOrder && (dynamic_cast<E*>(child) || ...) &&
                seen_.insert(child).second) {
                held_.emplace_back(child);
                found.push_back(child);
            }
        }
        return found;
    }
    std::set<const engine::Node*> seen_;
    std::vector<engine::RefPtr<engine::Node>> held_;
};

bool isHelicopterKind(int kind) {
    return kind == ENEMY_HELICOPTER_1 || kind == ENEMY_HELICOPTER_2;
}

}  // namespace

TEST_F(WaveSpawning, EveryEntryComesOnTimeAtMostOneOfEachKindAFrame) {
    CGameLayer* layer = startBattle(3);
    newcomers<CEnemySprite, CHelicopterSprite>(31);
    newcomers<CArmySprite>(11);
    int backlog = 0, together = 0, airSpawns = 0, groundSpawns = 0;
    while (layer->getLevelClock() < layer->getLevelData().bossTime - 1) {
        const std::vector<FLY_DATA> air = layer->getFlyList();
        const std::vector<LAND_DATA> ground = layer->getLandList();
        const float clockBefore = layer->getLevelClock();
        const int appearedBefore =
            air.empty() ? 0 : data()->getAirScoreByIndex(static_cast<ENEMY_KINDS>(air[0].kind));
        keepPlaneAlive();
        advanceFrames();
        const float clock = layer->getLevelClock();
        ASSERT_EQ(layer->getState(), CGameLayer::kStateFight);

        const bool airDue = !air.empty() && clock > air.front().time;
        const auto planes = newcomers<CEnemySprite, CHelicopterSprite>(31);
        ASSERT_EQ(layer->getFlyList().size(), air.size() - airDue) << clock;
        if (airDue) {
            const int kind = air.front().kind;
            backlog += clockBefore > air.front().time;
            ASSERT_EQ(planes.size(), kind <= ENEMY_GUNSHIP ? 1u : 0u) << "kind " << kind;
            if (!planes.empty()) {
                EXPECT_EQ(dynamic_cast<CHelicopterSprite*>(planes[0]) != nullptr,
                          isHelicopterKind(kind));
                EXPECT_TRUE(layer->targets()->contains(planes[0]));
            }
            EXPECT_EQ(data()->getAirScoreByIndex(static_cast<ENEMY_KINDS>(kind)),
                      appearedBefore + (kind <= ENEMY_GUNSHIP ? 1 : 0));
            ++airSpawns;
        } else {
            ASSERT_TRUE(planes.empty()) << clock;
        }

        const bool groundDue = !ground.empty() && clock > ground.front().time;
        const auto units = newcomers<CArmySprite>(11);
        ASSERT_EQ(layer->getLandList().size(), ground.size() - groundDue) << clock;
        ASSERT_EQ(units.size(), groundDue ? 1u : 0u) << clock;
        if (groundDue) {
            EXPECT_TRUE(layer->targets()->contains(units[0]));
            ++groundSpawns;
        }
        together += airDue && groundDue;
    }
    // Every entry of the level came before its boss: the schedules' 192 air and 16 ground
    // entries, some of them due together, which came on the frames that followed.
    EXPECT_TRUE(layer->getFlyList().empty());
    EXPECT_TRUE(layer->getLandList().empty());
    EXPECT_EQ(airSpawns, 192);
    EXPECT_EQ(groundSpawns, 16);
    EXPECT_GT(backlog, 0);
    EXPECT_GT(together, 0);  // an air and a ground entry in the same frame
}
