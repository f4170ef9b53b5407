// Wave spawning: the level's schedules become enemies on time, at most one air and one ground
// enemy a frame, each of the class, weapon and z-order its kind asks for, and counted.

#include <set>
#include <vector>

#include "battle/army_sprite.h"
#include "battle/combat_tags.h"
#include "battle/enemy_sprite.h"
#include "battle/game_layer.h"
#include "battle/helicopter_sprite.h"
#include "battle/wave_enemy.h"
#include "bosses/base_boss.h"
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

// What a wave sends for each air kind: no node, a helicopter, or an enemy plane with a weapon.
enum class Sent { nothing, helicopter, plane };
struct WaveKind {
    int kind;
    Sent sent;
    ENEMY_WEAPON weapon;  // planes only
};

constexpr WaveKind kWaveKinds[] = {
    {ENEMY_PLANE_1, Sent::plane, WEAPON_AIMED_SHOT},
    {ENEMY_PLANE_2, Sent::plane, WEAPON_AIMED_SHOT},
    {ENEMY_PLANE_3, Sent::plane, WEAPON_AIMED_SHOT},
    {ENEMY_PLANE_4, Sent::plane, WEAPON_AIMED_SHOT},
    {ENEMY_HELICOPTER_1, Sent::helicopter, WEAPON_AIMED_SHOT},
    {ENEMY_HELICOPTER_2, Sent::helicopter, WEAPON_AIMED_SHOT},
    {ENEMY_MINE_LAYER, Sent::plane, WEAPON_LAYS_MINES},
    {ENEMY_GUNSHIP, Sent::plane, WEAPON_AIMED_EVERY_TICK},
    {ENEMY_MINE, Sent::nothing, WEAPON_AIMED_SHOT},  // mines come only from the mine layer
    {9, Sent::nothing, WEAPON_AIMED_SHOT},
    {40, Sent::nothing, WEAPON_AIMED_SHOT},
};

ENEMY_WEAPON weaponOfKind(int kind) {
    for (const WaveKind& row : kWaveKinds) {
        if (row.kind == kind) {
            return row.weapon;
        }
    }
    return WEAPON_AIMED_SHOT;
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
                if (auto* plane = dynamic_cast<CEnemySprite*>(planes[0])) {
                    EXPECT_EQ(plane->getWeapon(), weaponOfKind(kind)) << "kind " << kind;
                }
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

TEST_F(WaveSpawning, EachAirKindSendsItsClassAndWeaponAndKindsAboveSevenNothing) {
    for (const WaveKind& row : kWaveKinds) {
        FLY_DATA entry;
        entry.kind = row.kind;
        entry.attitude = 0;
        entry.startPos = {240, 730};
        const engine::RefPtr<engine::Node> sent(createWaveEnemy(entry));
        switch (row.sent) {
            case Sent::nothing:
                EXPECT_EQ(sent.get(), nullptr) << "kind " << row.kind;
                break;
            case Sent::helicopter:
                ASSERT_NE(dynamic_cast<CHelicopterSprite*>(sent.get()), nullptr) << row.kind;
                EXPECT_EQ(sent->tag(), combat_tag::kHelicopter);
                break;
            case Sent::plane: {
                auto* plane = dynamic_cast<CEnemySprite*>(sent.get());
                ASSERT_NE(plane, nullptr) << "kind " << row.kind;
                EXPECT_EQ(plane->tag(), combat_tag::kEnemyPlane);
                EXPECT_EQ(plane->getData().kind, row.kind);
                EXPECT_EQ(plane->getWeapon(), row.weapon) << "kind " << row.kind;
                break;
            }
        }
    }
}

// The boss check comes before the frame's spawning, which still runs in the frame the boss
// enters; from then on the fight state, and with it the spawning, is not entered again. A long
// frame leaves an air and a ground entry due as the boss arrives.
TEST_F(WaveSpawning, TheFrameTheBossEntersStillSpawnsOneAirAndOneGroundEntry) {
    CGameLayer* layer = startBattle(2);
    const size_t airBefore = layer->getFlyList().size();
    const size_t groundBefore = layer->getLandList().size();
    const int firstAirKind = layer->getFlyList().front().kind;
    const int firstGroundKind = layer->getLandList().front().kind;
    const int airAppeared = data()->getAirScoreByIndex(static_cast<ENEMY_KINDS>(firstAirKind));
    const int groundAppeared =
        data()->getArmyScoreByIndex(static_cast<ARMY_KINDS>(firstGroundKind));
    ASSERT_LT(layer->getLevelClock(), layer->getLandList().front().time);

    keepPlaneAlive();
    director().stepFrames(1, layer->getLevelData().bossTime + 1 - layer->getLevelClock());

    EXPECT_EQ(layer->getState(), CGameLayer::kStateBoss);
    EXPECT_EQ(layerChildren<BaseBoss>().size(), 1u);
    EXPECT_EQ(layer->getFlyList().size(), airBefore - 1);
    EXPECT_EQ(layer->getLandList().size(), groundBefore - 1);
    EXPECT_EQ(data()->getAirScoreByIndex(static_cast<ENEMY_KINDS>(firstAirKind)), airAppeared + 1);
    EXPECT_EQ(data()->getArmyScoreByIndex(static_cast<ARMY_KINDS>(firstGroundKind)),
              groundAppeared + 1);

    for (int frame = 0; frame < 120; ++frame) {
        keepPlaneAlive();
        advanceFrames();
    }
    EXPECT_EQ(layer->getState(), CGameLayer::kStateBoss);
    EXPECT_EQ(layer->getFlyList().size(), airBefore - 1);
    EXPECT_EQ(layer->getLandList().size(), groundBefore - 1);
}
